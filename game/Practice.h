// Practice: one fight of the game on its own, started from the command line.
// The ship is the one a run from stage 2 has, the stage's music plays, and the
// stage timeline creates the fight exactly as in a run, from the frame before
// it. The run ends with the fight and shows a result line; it never reaches
// the high-score table or the replay slots of global.sav.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ReplayFile.h"
#include "game/scGame.h"

enum PracticeFight : int {
    PracticeNone = 0,
    PracticeBoss1 = 1,
    PracticeBoss2 = 2,
    PracticeBoss3 = 3,
    PracticeMidBoss = 4,
};

// The fight the practice scene starts (the app sets it from --practice).
extern int PracticeChoice;

// Replay-file start points and fights, both ways (PracticeNone / 0 when none).
int PracticeFightOfStart(int32_t start);
int32_t StartOfPracticeFight(int fight);
// "1", "2", "3", "mid" (the command line's names), or "" for none.
const char* PracticeFightName(int fight);
int PracticeFightFromName(const std::string& name);

// What the result line shows.
struct PracticeTally {
    int attacks = 0;    // attack phases that ended
    int captured = 0;   // of those, ended without a miss or a bomb
    int misses = 0;
    int bombs = 0;
    bool fightSeen = false;    // the fight held the timeline at some point
};

class scPractice : public scGame {
public:
    explicit scPractice(int fight);
    void Update() override;

    int fight;
    PracticeTally tally;
    bool over = false;          // the result screen is up
    int resultFrames = 0;
    std::string savedReplay;    // where the result screen wrote the replay

    // True once the fight is over: it ended, the ship was lost, or the fight
    // never came (a boss without an entry yet).
    bool FightOver() const;

private:
    int32_t fightFrame;         // the timeline frame that creates the fight
    bool spoiled = false;       // the current attack phase saw a miss or a bomb
    void Observe(int32_t phaseBefore, int livesBefore, int bombsBefore);
    void ResultFrame();
};

// True once the practice `game` has played its fight out (false for a run).
bool PracticeOver(const scGame& game);

// The replay file of a practice: its fight, difficulty, score and logs,
// dated today.
ReplayFile PracticeReplay(int fight, int difficulty, uint32_t score, const std::vector<int32_t>& inputs,
                          const std::vector<int32_t>& seeds);

// Creates the practice run for `fight` and makes it CurrentGame.
scGame* StartPractice(int fight);
