// The command line, and what it asks the program to start with.
#pragma once

#include <string>

#include "core/ReplayFile.h"

class Scene;

struct LaunchOptions {
    bool help = false;
    bool version = false;
    int screen = -1;            // -1 as saved, 0 windowed, 1 full screen (this start only)
    std::string replayPath;     // --replay FILE
    int practice = 0;           // --practice 1|2|3|mid[:ATTACK] (PracticeFight)
    int practiceAttack = 0;     // the attack it starts at, 0 for the whole fight
    std::string practiceName;
    int difficulty = -1;        // --difficulty N|H|EX (practice)
};

extern const char* const VelmoraUsage;
extern const char* const VelmoraVersion;

// False with a message on anything it does not accept.
bool ParseLaunchOptions(int argc, char** argv, LaunchOptions& options, std::string& error);

// What the logo leads to instead of the story: a replay file or a practice.
struct PendingStart {
    bool replay = false;
    ReplayFile file;
    int practice = 0;
    int practiceAttack = 0;
    int difficulty = 0;
};
extern PendingStart Pending;
extern bool StartPending;

// The scene of the pending start, once (nullptr when there is none). Sets the
// run globals as the title does for a replay.
Scene* TakePendingStart();

// Where global.sav lives and where the pictures are: beside the executable's
// data in the build tree (the working directory's global.sav); an installed
// game (<prefix>/bin with <prefix>/share/velmora/data) keeps it in
// $XDG_DATA_HOME/velmora, or ~/.local/share/velmora.
// When that folder cannot be made, SaveFolderProblem says why (empty otherwise):
// the game then saves nothing and says so once.
void ChooseFileLocations(const char* argv0);
extern std::string SaveFolderProblem;

// The whole program with its command line: 0, 2 on a bad command line or
// replay file, -1 when the platform cannot start.
int LaunchMain(int argc, char** argv);
