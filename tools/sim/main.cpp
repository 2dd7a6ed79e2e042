#include <iostream>

#include "platform/Platform.h"
#include "tools/sim/Sim.h"

int main(int argc, char** argv) {
    const int status = SimMain(argc, argv, std::cout, std::cerr);
    // Fonts and textures go back before exit, so a leak check of the runner
    // sees only what the game itself keeps.
    ShutdownPlatform();
    return status;
}
