#include <iostream>

#include "tools/sim/Sim.h"

int main(int argc, char** argv) { return SimMain(argc, argv, std::cout, std::cerr); }
