// velmora-fed: the game with the window tests' input feed installed. Built
// with the tests, never installed.
#include "tools/fed/RunInputFeed.h"

int main(int argc, char** argv) { return FedLaunchMain(argc, argv); }
