// velmora-assetgen: writes the game's asset tree.
//   velmora-assetgen --out DIR [--pack] [--threads N] [--only TEXT] [--verbose]
//   velmora-assetgen --contact-sheet DIR
//   velmora-assetgen --list
#include <cstdio>
#include <cstdlib>
#include <string>

#include "AssetTable.h"
#include "Generator.h"

namespace {
// Exit status 2 marks a bad command line.
int Usage() {
    std::fprintf(stderr,
                 "usage: velmora-assetgen --out DIR [--pack] [--threads N] [--only TEXT] [--verbose]\n"
                 "       velmora-assetgen --contact-sheet DIR\n"
                 "       velmora-assetgen --list\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    GenerateOptions options;
    std::string contactDir;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Consumes the next argument. If none is left it yields "", so a trailing "--out" leaves
        // outDir empty and Usage follows.
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        // A repeated option overwrites the earlier value. A non-numeric --threads becomes 0
        // through atoi.
        if (a == "--out") options.outDir = value();
        else if (a == "--pack") options.pack = true;
        else if (a == "--threads") options.threads = std::atoi(value().c_str());
        else if (a == "--only") options.only = value();
        else if (a == "--verbose") options.verbose = true;
        else if (a == "--contact-sheet") contactDir = value();
        else if (a == "--list") list = true;
        else return Usage();
    }
    // --list wins over the other modes and writes nothing.
    if (list) {
        for (const PictureSpec& p : Pictures())
            std::printf("%-48s %4d x %-4d %s\n", p.path.c_str(), p.width, p.height, p.reason.c_str());
        for (const SoundSpec& s : Sounds())
            std::printf("%-48s %.3f s\n", s.path.c_str(), double(s.frames) / s.sampleRate);
        return 0;
    }
    // A contact-sheet directory takes precedence over --out.
    if (!contactDir.empty()) return WriteContactSheets(contactDir);
    if (options.outDir.empty()) return Usage();
    return Generate(options);
}
