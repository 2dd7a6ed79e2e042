// velmora-measure: figures for the look and sound of the generated assets.
//   velmora-measure sounds DATA_DIR
//   velmora-measure contrast SAVE SLOT FRAME SCREENSHOT.png
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Measure.h"

int main(int argc, char** argv) {
    std::string what = argc > 1 ? argv[1] : "";
    if (what == "sounds" && argc == 3) return MeasureSounds(argv[2]);
    if (what == "contrast" && argc == 6) {
        // Headless like the runner: no window, no audio device.
        setenv("VELMORA_HEADLESS", "1", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        return MeasureContrast(argv[2], std::atoi(argv[3]), std::atoll(argv[4]), argv[5]);
    }
    std::fprintf(stderr, "usage: velmora-measure sounds DATA_DIR\n       velmora-measure contrast SAVE SLOT FRAME SCREENSHOT.png\n");
    return 2;
}
