/*
 * Turns the comfort options, the key and pad bindings, the last name and the high-score names into
 * a text of one line per setting, reads such a text back, and keeps it in velmora.cfg beside
 * global.sav. ApplySideSettingsText first clears every high-score name. It then reads each line by
 * its first word and skips comments, unknown keys and values out of range, so only lines that pass
 * change anything. LoadSideSettings hands the file's bytes to that reader. WriteSideSettings
 * writes a temporary file and renames it over the old one. Names are matched against
 * HighScoreTable scores, so that table must be loaded first.
 */
#include "core/SideSettings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "core/FileRead.h"
#include "core/Input.h"
#include "core/Save.h"

ComfortSettings Comfort;
std::string HighScoreNames[3][9];
std::string LastName;
const char* const NameAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .-";

namespace {
// Indexed by Comfort.scaling. The reader turns a word back into its index, and the writer clamps
// the index into 0..4 first.
const char* const kScalingWords[] = {"fit", "whole", "x1", "x2", "x3"};
constexpr int kScalingCount = 5;
// Far larger than any file this game writes; a bigger one is not ours.
constexpr size_t kMaxFileBytes = 64 * 1024;

// Any word other than on or off leaves `out` untouched and returns false, so a bad value keeps the
// current setting.
bool ReadOnOff(const std::string& word, bool& out) {
    if (word == "on") out = true;
    else if (word == "off") out = false;
    else return false;
    return true;
}

const char* OnOff(bool on) { return on ? "on" : "off"; }

// The rest of the line after its first two fields (a name may hold spaces).
std::string Remainder(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    // After `>>` the stream stands on the separating space. Only that one space is dropped, and
    // anything after it stays part of the name.
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    return rest;
}
}  // namespace

std::string CleanName(const std::string& name) {
    std::string out;
    for (char ch : name) {
        // Each byte is raised with toupper and kept only if NameAlphabet holds it. NameAlphabet is
        // plain ASCII, so every byte of a multi-byte character is dropped. For example "jo!"
        // becomes "JO".
        const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (up != '\0' && std::string_view(NameAlphabet).find(up) != std::string_view::npos) out += up;
        // Only kept characters count toward the limit. Trailing spaces are trimmed after the cut,
        // so "ab      x" (eight characters kept: "AB" and six spaces) ends as "AB".
        if (out.size() == static_cast<size_t>(kMaxNameLength)) break;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void InsertHighScoreName(int difficulty, int at, const std::string& name) {
    // An out-of-range difficulty or rank changes nothing.
    if (difficulty < 0 || difficulty > 2 || at < 0 || at > 8) return;
    std::string* names = HighScoreNames[difficulty];
    // Copying from the bottom up moves each name before its place is overwritten; the name at rank
    // 8 falls off.
    for (int i = 8; i > at; --i) names[i] = names[i - 1];
    names[at] = CleanName(name);
}

std::string SideSettingsPath() {
    // When SavePath has no folder part, parent_path is empty and the result is just "velmora.cfg",
    // relative to the working directory.
    return (std::filesystem::path(SavePath).parent_path() / "velmora.cfg").string();
}

std::string SideSettingsText() {
    std::ostringstream out;
    out << "# Velmora settings beside global.sav; rewritten by the game.\n";
    // The clamp keeps an out-of-range scaling from indexing past the word table.
    out << "scaling " << kScalingWords[std::clamp(Comfort.scaling, 0, kScalingCount - 1)] << "\n";
    out << "shake " << OnOff(Comfort.shake) << "\n";
    out << "flashes " << (Comfort.flashes ? "full" : "reduced") << "\n";
    out << "dim " << Comfort.dimPercent << "\n";
    out << "fps " << OnOff(Comfort.showFps) << "\n";
    for (int b = 0; b < ButtonCount; ++b) {
        out << "key " << b << " " << Input.config.keyCode[b] << "\n";
        out << "pad " << b << " " << Input.config.padBit[b] << " " << Input.config.padNumber[b] << "\n";
    }
    // Empty names are left out. Because the reader clears all names first, a missing line reads
    // back as no name.
    if (!LastName.empty()) out << "lastname " << LastName << "\n";
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 9; ++i)
            if (!HighScoreNames[d][i].empty())
                out << "name " << d << " " << i << " " << HighScoreTable[d][i].score << " " << HighScoreNames[d][i] << "\n";
    return out.str();
}

void ApplySideSettingsText(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    // Names absent from the text end up empty, while absent settings keep their current values.
    for (auto& table : HighScoreNames)
        for (auto& n : table) n.clear();
    while (std::getline(lines, line)) {
        std::istringstream in(line);
        std::string key;
        // A blank line fails the read and is skipped. key[0] exists whenever `>>` succeeds.
        if (!(in >> key) || key[0] == '#') continue;
        if (key == "scaling") {
            std::string w;
            in >> w;
            // An unknown word leaves scaling as it was.
            for (int i = 0; i < kScalingCount; ++i)
                if (w == kScalingWords[i]) Comfort.scaling = i;
        } else if (key == "shake" || key == "fps") {
            std::string w;
            in >> w;
            // The key picks which flag the word is read into.
            ReadOnOff(w, key == "shake" ? Comfort.shake : Comfort.showFps);
        } else if (key == "flashes") {
            std::string w;
            in >> w;
            if (w == "full" || w == "reduced") Comfort.flashes = w == "full";
        } else if (key == "dim") {
            int v;
            // A number is clamped rather than rejected, so "dim 90" reads as 75.
            if (in >> v) Comfort.dimPercent = std::clamp(v, 0, kMaxDimPercent);
        } else if (key == "key") {
            int b, code;
            // A code outside the keyboard array would read past it every frame.
            if (in >> b >> code && b >= 0 && b < ButtonCount && code > 0 && code < 256) Input.config.keyCode[b] = code;
        } else if (key == "pad") {
            int b, bit, number;
            // bit & (bit - 1) clears the lowest set bit, so it is 0 only for a single bit. For
            // example 0x0030 & 0x002F = 0x0020, which is rejected. The pad number must be 0..3.
            if (in >> b >> bit >> number && b >= 0 && b < ButtonCount && bit > 0 && bit < 0x4000 &&
                (bit & (bit - 1)) == 0 && number >= 0 && number < 4) {
                Input.config.padBit[b] = bit;
                Input.config.padNumber[b] = number;
            }
        } else if (key == "lastname") {
            // Remainder takes everything after the key, so a last name may hold spaces.
            LastName = CleanName(Remainder(in));
        } else if (key == "name") {
            int d, i;
            long long score;
            // A name stays only beside its own score: a table changed by a
            // game that kept no names must not show them on other runs.
            if (in >> d >> i >> score && d >= 0 && d < 3 && i >= 0 && i < 9 &&
                score == static_cast<long long>(HighScoreTable[d][i].score))
                HighScoreNames[d][i] = CleanName(Remainder(in));
        }
    }
}

void LoadSideSettings() {
    std::vector<uint8_t> bytes;
    std::string why;
    // Any result other than Ok leaves every setting as it was, names included, because they are
    // cleared only when a text is applied.
    if (ReadRegularFile(SideSettingsPath(), kMaxFileBytes, bytes, why) != FileRead::Ok) return;
    ApplySideSettingsText(std::string(bytes.begin(), bytes.end()));
}

int WriteSideSettings() {
    // With writes off, nothing on disk is touched and the call reports failure.
    if (SaveWritesOff) return -1;
    const std::string path = SideSettingsPath();
    const std::string tmp = path + ".tmp";
    const std::string text = SideSettingsText();
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return -1;
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Written beside and renamed over: a failed write keeps the old file whole.
    if (std::fclose(f) != 0 || !ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        // The temporary file is removed on every failure, a failed rename included.
        std::remove(tmp.c_str());
        return -1;
    }
    return 0;
}
