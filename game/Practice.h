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

// The fight the practice scene starts (the app sets it from --practice), and
// the attack it starts at (0: the whole fight from the boss's entry).
extern int PracticeChoice;
extern int PracticeAttackChoice;

// Replay-file start points and practices, both ways (PracticeNone / 0 when none).
int PracticeFightOfStart(int32_t start);
int PracticeAttackOfStart(int32_t start);
int32_t StartOfPracticeFight(int fight, int attack = 0);
// "1", "2", "3", "mid" (the command line's names), or "" for none.
const char* PracticeFightName(int fight);
int PracticeFightFromName(const std::string& name);
// "BOSS[:ATTACK]": "2:3" is Petra's third attack, "mid" the mid-boss. False
// with a message when the name is none, or the boss has no such attack on
// `difficulty` (checked only when it is 0..2).
bool ParsePracticeName(const std::string& name, int difficulty, int& fight, int& attack, std::string& error);

// The attack phases of a boss on `difficulty` (-1: the current Difficulty),
// in the fight's order.
std::vector<int32_t> AttackPhases(int fight, int difficulty = -1);
// The attack number (from 1) of `phaseId` in that order, 0 when none.
int AttackNumber(int fight, int32_t phaseId);
// "Tabby", "Petra", "Petra2" or "Mid-boss".
const char* PracticeBossName(int fight);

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
    scPractice(int fight, int attack);
    void Update() override;

    int fight;
    int attack;                 // 0: the whole fight
    int leadInFrames = 0;       // frames the lead-in played (-1: it never reached the attack)
    PracticeTally tally;
    bool over = false;          // the result screen is up
    int resultFrames = 0;
    std::string savedReplay;    // where the result screen wrote the replay
    std::string saveProblem;    // why the last try to write it failed ("" none)

    // True once the fight is over: it ended, the ship was lost, or the fight
    // never came (a boss without an entry yet).
    bool FightOver() const;

private:
    int32_t fightFrame;         // the timeline frame that creates the fight
    bool spoiled = false;       // the current attack phase saw a miss or a bomb
    bool historyKept = false;   // the attempt at an unfinished attack is counted
    bool lostInAttack = false;  // the tally counts the attack the ship was lost in
    void Observe(int32_t phaseBefore, int livesBefore, int bombsBefore);
    void KeepAttempt(int32_t phaseId, bool captured, uint32_t bonus);
    void ResultFrame();
};

// In the HUD where a run names its stage: the difficulty, "PRACTICE", the
// boss and the attack (game/PracticeScreens.cpp).
void DrawPracticeLabel(const scPractice& practice);

// True once the practice `game` has played its fight out (false for a run).
bool PracticeOver(const scGame& game);

// The replay file of a practice: its fight (and attack), difficulty, score and
// logs, dated today.
ReplayFile PracticeReplay(int fight, int attack, int difficulty, uint32_t score, const std::vector<int32_t>& inputs,
                          const std::vector<int32_t>& seeds);

// Creates the practice run for `fight` and makes it CurrentGame; from attack
// `attack` (1..) the fight before it is played first, headless
// (game/PracticeLeadIn.h).
scGame* StartPractice(int fight, int attack = 0);
