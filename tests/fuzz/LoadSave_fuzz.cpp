// libFuzzer target: global.sav of arbitrary bytes. Loading must neither crash
// nor take memory beyond what the file holds, and the state it leaves must
// write out and read back to the very same bytes. Only the save file itself
// (and its temporary twin while writing) may be touched, and bytes that do
// not make a whole save are kept beside it before they are written over.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Input.h"
#include "core/Save.h"
#include "core/Settings.h"

namespace {
std::filesystem::path Dir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("velmora_fuzz_save_" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

void Fail(const char* what) {
    std::fprintf(stderr, "LoadSave fuzz: %s\n", what);
    std::abort();
}

void ResetState() {
    FullScreen = 0;
    BgmVolume = 30;
    SeVolume = 40;
    StorySeen = 0;
    ResetKeyConfig();
    for (auto& table : HighScoreTable)
        for (auto& e : table) e = HighScoreEntry{};
    for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Most inputs are damaged: keeping them aside is checked below, not told.
    SaveNotice = [](const std::string&) {};
    ResetState();
    const std::filesystem::path file = Dir() / "global.sav";
    SavePath = file.string();
    if (FILE* f = std::fopen(SavePath.c_str(), "wb")) {
        if (size && std::fwrite(data, 1, size, f) != size) Fail("cannot write the input");
        std::fclose(f);
    }
    const SaveLoadReport report = LoadSave();
    if (report.kind != SaveLoadReport::Read && report.kind != SaveLoadReport::Damaged) Fail("a regular file refused");

    // A replay slot holds at most the pairs the file had room for.
    size_t frames = 0;
    for (const ReplaySlot& s : ReplaySlots) {
        if (s.inputs.size() != s.seeds.size()) Fail("slot logs of different lengths");
        frames += s.inputs.size();
    }
    if (frames * 8 > size) Fail("more replay frames than the file holds");

    // Round trip: what was loaded writes out and reads back unchanged.
    std::vector<uint8_t> first = SerializeSave();
    if (WriteSave() != 0) Fail("WriteSave failed in a writable directory");
    const std::filesystem::path kept = Dir() / "global.sav.bak";
    if ((report.kind == SaveLoadReport::Damaged) != std::filesystem::exists(kept))
        Fail("a damaged file was not kept, or a whole one was");
    if (report.kind == SaveLoadReport::Damaged) {
        std::ifstream in(kept, std::ios::binary);
        if (std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}) != std::vector<uint8_t>(data, data + size))
            Fail("the kept file differs from the damaged one");
        std::filesystem::remove(kept);
    }
    ResetState();
    LoadSave();
    if (SerializeSave() != first) Fail("write and read back changed the state");

    // Nothing beside the save file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(Dir()))
        if (entry.path() != file) Fail("a file other than global.sav was written");
    return 0;
}
