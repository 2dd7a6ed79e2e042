/*
 * Starts the program and returns the exit code that RunProgram gives.
 */
#include "app/Scene.h"

int main() { return RunProgram(); }
