/*
 * Keeps practice statistics in a small text file next to the save. LoadPracticeHistory reads the
 * file, and ParsePracticeHistory turns its lines into a map keyed by boss, attack and difficulty.
 * FormatPracticeHistory and SavePracticeHistory write the map back. KeepPracticeAttempt runs the
 * whole cycle for one attempt: load, count, save.
 */
#include "core/PracticeHistory.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/Save.h"

std::string PracticeHistoryPath() {
    return (std::filesystem::path(SavePath).parent_path() / "practice.txt").string();
}

PracticeHistory ParsePracticeHistory(const std::string& text) {
    PracticeHistory history;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long v[6];
        int n = 0;
        while (n < 6 && fields >> v[n]) ++n;
        std::string rest;
        // A hand-edited or damaged line must not reach the menu as nonsense.
        if (n != 6 || (fields >> rest) || v[0] < 1 || v[0] > 3 || v[1] < 1 || v[1] > 99 || v[2] < 0 || v[2] > 2)
            continue;
        // Counts must fit a uint32_t, and captures cannot exceed attempts. A later line with the
        // same key replaces an earlier one.
        bool inRange = true;
        for (int i = 3; i < 6; ++i) inRange = inRange && v[i] >= 0 && v[i] <= 0xffffffffLL;
        if (!inRange || v[4] > v[3]) continue;
        AttackRecord& r = history[{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])}];
        r.attempts = static_cast<uint32_t>(v[3]);
        r.captures = static_cast<uint32_t>(v[4]);
        r.bestBonus = static_cast<uint32_t>(v[5]);
    }
    return history;
}

std::string FormatPracticeHistory(const PracticeHistory& history) {
    std::ostringstream out;
    // std::map visits its keys in order, so the file is sorted by boss, then attack, then
    // difficulty.
    for (const auto& [key, r] : history)
        out << std::get<0>(key) << ' ' << std::get<1>(key) << ' ' << std::get<2>(key) << ' ' << r.attempts << ' '
            << r.captures << ' ' << r.bestBonus << '\n';
    return out.str();
}

PracticeHistory LoadPracticeHistory(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    // A few lines per attack at most; anything far larger is not ours.
    std::string text(64 * 1024, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Only the first 64 KiB are read, and gcount trims the string to what arrived. A missing,
    // empty or unreadable file therefore parses as an empty history.
    text.resize(static_cast<size_t>(in.gcount()));
    return ParsePracticeHistory(text);
}

bool SavePracticeHistory(const std::string& path, const PracticeHistory& history) {
    const std::string text = FormatPracticeHistory(history);
    const std::string tmp = path + ".tmp." + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    // Each step runs even after an earlier one failed, so the file is always closed.
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    // Renamed into place so a write cut short never loses the older history.
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

void KeepPracticeAttempt(int boss, int attack, int difficulty, bool captured, uint32_t bonus) {
    // A second copy of the game writes nothing beside the first one's save.
    if (SaveWritesOff) return;
    const std::string path = PracticeHistoryPath();
    // A missing file loads as empty, so a first attempt starts every count at zero. Example: with
    // attempts 4, captures 1 and best 3000, a capture with bonus 2500 gives 5, 2 and 3000.
    PracticeHistory history = LoadPracticeHistory(path);
    AttackRecord& r = history[{boss, attack, difficulty}];
    r.attempts += 1;
    if (captured) {
        r.captures += 1;
        if (bonus > r.bestBonus) r.bestBonus = bonus;
    }
    SavePracticeHistory(path, history);
}
