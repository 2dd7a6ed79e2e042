/*
 * Reads the command line into LaunchOptions and checks how its options combine, then finds where
 * the data and global.sav live before the program starts. A replay or practice asked for on the
 * command line is only recorded in Pending with StartPending set; the scene factory collects it
 * after the logo through TakePendingStart, which hands it out once. ChooseFileLocations must run
 * before RunProgram, whose save session is given SaveFolderProblem. A replay file is read and
 * checked before any window exists.
 */
#include "app/Launch.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <system_error>

#include "app/SceneLoop.h"
#include "core/OptionArg.h"
#include "core/Save.h"
#include "game/PlaybackSource.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "platform/Platform.h"

const char* const VelmoraVersion = "1.0.0";

const char* const VelmoraUsage =
    "usage: velmora [--windowed | --fullscreen] [--replay FILE.vrp]\n"
    "               [--practice BOSS[:ATTACK] --difficulty N|H|EX]\n"
    "       velmora --help | --version\n"
    "\n"
    "  --windowed, --fullscreen  this start only; the saved choice stays\n"
    "  --replay FILE.vrp         watch a replay file (velmora-sim export makes them)\n"
    "  --practice FIGHT          one fight on its own: boss 1, 2, 3 or the mid-boss (mid);\n"
    "                            BOSS:ATTACK starts at that attack (2:3: Petra's third)\n"
    "  --difficulty N|H|EX       the practice's difficulty\n";

PendingStart Pending;
bool StartPending = false;
std::string SaveFolderProblem;

namespace fs = std::filesystem;

bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& o, std::string& error) {
    // Holds each value-taking option already seen, so that a repeat of one is refused.
    std::set<std::string> given;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        // When SplitOptionValue finds a value attached to the argument it puts it in value, and
        // arg is then compared as the bare option name.
        const bool hasValue = SplitOptionValue(arg, value);
        const bool takesValue = arg == "--replay" || arg == "--practice" || arg == "--difficulty";
        // Which of two values would count is anybody's guess: say so.
        if (takesValue && !given.insert(arg).second) {
            error = arg + " is given more than once";
            return false;
        }
        if (takesValue && !hasValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            // A value not attached is taken from the next argument, which the loop then skips:
            // "--replay a.vrp" uses up both.
            value = argv[++i];
        } else if (!takesValue && hasValue) {
            error = arg + " takes no value";
            return false;
        }
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--windowed" || arg == "--fullscreen") {
            const int screen = arg == "--fullscreen" ? 1 : 0;
            // A screen of -1 means neither flag was given yet, so "--windowed --windowed" passes
            // and "--windowed --fullscreen" fails.
            if (o.screen >= 0 && o.screen != screen) {
                error = "--windowed and --fullscreen exclude each other";
                return false;
            }
            o.screen = screen;
        } else if (arg == "--replay") {
            if (value.empty()) {
                error = "--replay needs a file name";
                return false;
            }
            o.replayPath = value;
        } else if (arg == "--practice") {
            // The attack is checked against the difficulty once both are read.
            if (!ParsePracticeName(value, -1, o.practice, o.practiceAttack, error)) return false;
            // The name is kept so it can be parsed again below once the difficulty is known.
            o.practiceName = value;
        } else if (arg == "--difficulty") {
            if (value == "N") o.difficulty = 0;
            else if (value == "H") o.difficulty = 1;
            else if (value == "EX") o.difficulty = 2;
            else {
                error = "bad value '" + value + "' for --difficulty (N, H or EX)";
                return false;
            }
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // Help and version skip the checks that follow, so "--help --practice 1" succeeds without a
    // difficulty.
    if (o.help || o.version) return true;
    if (!o.replayPath.empty() && o.practice != PracticeNone) {
        error = "--replay and --practice exclude each other";
        return false;
    }
    // Exactly one of the two being set is an error: "--practice 2" alone fails, and so does
    // "--difficulty H" alone.
    if ((o.practice != PracticeNone) != (o.difficulty >= 0)) {
        error = "--practice and --difficulty go together";
        return false;
    }
    if (o.practice != PracticeNone && !ParsePracticeName(o.practiceName, o.difficulty, o.practice, o.practiceAttack, error))
        return false;
    return true;
}

Scene* TakePendingStart() {
    // StartPending is cleared before anything is built, so a later call returns nullptr.
    if (!StartPending) return nullptr;
    StartPending = false;
    if (Pending.replay) {
        // The replay decides which scene it begins in. A practice replay starts its fight from
        // PracticeChoice and PracticeAttackChoice, and any other scene goes through StartRun.
        NextScene = BeginFilePlayback(Pending.file);
        if (NextScene == ScenePractice) return StartPractice(PracticeChoice, PracticeAttackChoice);
        return StartRun(NextScene);
    }
    // The run globals are filled in before StartPractice reads them.
    Difficulty = Pending.difficulty;
    PracticeChoice = Pending.practice;
    PracticeAttackChoice = Pending.practiceAttack;
    NextScene = ScenePractice;
    return StartPractice(PracticeChoice, PracticeAttackChoice);
}

void ChooseFileLocations(const char* argv0) {
    std::error_code ec;
    // On Linux this link names the running executable. If it cannot be read, argv0 made absolute
    // is used instead.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = fs::absolute(argv0, ec);
    const fs::path dir = exe.parent_path();
    // The build tree: data beside the executable, global.sav where it starts.
    if (fs::is_directory(dir / "data", ec)) return;
    const fs::path shared = dir.parent_path() / "share" / "velmora" / "data";
    // If neither layout is found, the asset root and SavePath keep their defaults.
    if (!fs::is_directory(shared, ec)) return;
    SetAssetRoot(shared.c_str());
    fs::path home;
    // XDG_DATA_HOME counts only when it is an absolute path. Otherwise HOME is used, so
    // HOME=/home/a gives /home/a/.local/share/velmora/global.sav.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') home = xdg;
    else if (const char* h = std::getenv("HOME"); h && *h) home = fs::path(h) / ".local" / "share";
    // Guards against saving nothing without a word (or somewhere unexpected).
    if (home.empty()) {
        SaveFolderProblem = "there is no data folder for the save: neither XDG_DATA_HOME nor HOME is set";
        return;
    }
    const fs::path folder = home / "velmora";
    fs::create_directories(folder, ec);
    // SavePath is set even when the folder cannot be made; SaveFolderProblem then records why.
    SavePath = (folder / "global.sav").string();
    if (ec || !fs::is_directory(folder, ec))
        SaveFolderProblem = "cannot make the data folder '" + folder.string() + "'" +
                            (ec ? " (" + ec.message() + ")" : std::string());
}

int LaunchMain(int argc, char** argv) {
    LaunchOptions o;
    std::string error;
    // A bad command line prints the error and the usage to standard error and returns 2.
    if (!ParseLaunchOptions(argc, argv, o, error)) {
        std::cerr << "velmora: " << error << '\n' << VelmoraUsage;
        return 2;
    }
    if (o.help) {
        std::cout << VelmoraUsage;
        return 0;
    }
    if (o.version) {
        std::cout << "velmora " << VelmoraVersion << '\n';
        return 0;
    }
    // This runs after help and version have returned, so those two never touch the file system.
    ChooseFileLocations(argc > 0 ? argv[0] : nullptr);
    if (!o.replayPath.empty()) {
        // Checked before any window opens: a bad file is a message, not a game.
        if (!ReadReplayFile(o.replayPath, Pending.file, error)) {
            std::cerr << "velmora: " << error << '\n';
            return 2;
        }
        Pending.replay = true;
        StartPending = true;
    } else if (o.practice != PracticeNone) {
        Pending.practice = o.practice;
        Pending.practiceAttack = o.practiceAttack;
        Pending.difficulty = o.difficulty;
        StartPending = true;
    }
    // This stays -1 when neither screen flag was given, which keeps the saved mode.
    ScreenChoice = o.screen;
    return RunProgram();
}
