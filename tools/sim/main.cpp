#include <iostream>

#include "app/Launch.h"
#include "platform/Platform.h"
#include "tools/sim/Sim.h"

int main(int argc, char** argv) {
    // Installed beside the game, the runner reads the game's shared data.
    ChooseFileLocations(argc > 0 ? argv[0] : nullptr);
    const int status = SimMain(argc, argv, std::cout, std::cerr);
    // Fonts and textures go back before exit, so a leak check of the runner
    // sees only what the game itself keeps.
    ShutdownPlatform();
    return status;
}
