// Practice from one attack: the fight before it is played headless and
// handed over on the attack's first frame, the same way every time, so a
// practice replay holds only the player's frames and plays back exactly.
#include <gtest/gtest.h>

#include <string>

#include "core/Scene.h"
#include "core/CRand.h"
#include "core/Input.h"
#include "core/PracticeHistory.h"
#include "core/ReplayFile.h"
#include "core/Save.h"
#include "game/PlaybackSource.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/PhaseIds.h"
#include "support/GameFixture.h"
#include "support/SimCall.h"
#include "support/TempSaveDir.h"
#include "tools/sim/StateDump.h"

namespace {

// ParsePracticeName accepts a boss alone or boss:attack and checks the attack number against that
// boss's fight on the given difficulty. On failure it leaves a non-empty error. With difficulty -1
// it accepts 1:4, which fails on difficulty 0.
TEST(PracticeNames, BossAndAttackAreCheckedAgainstTheDifficulty) {
    struct Case {
        const char* name;
        int difficulty;
        bool ok;
        int fight, attack;
    };
    const Case cases[] = {
        {"2", 1, true, PracticeBoss2, 0},      {"2:3", 1, true, PracticeBoss2, 3},
        {"mid", 0, true, PracticeMidBoss, 0},  {"1:4", 1, true, PracticeBoss1, 4},
        {"1:4", 0, false, 0, 0},               // boss 1 fights three attacks on N
        {"3:8", 2, true, PracticeBoss3, 8},    {"3:8", 0, false, 0, 0},
        {"2:7", 2, false, 0, 0},               {"2:0", 1, false, 0, 0},
        {"mid:1", 1, false, 0, 0},             {"2:", 1, false, 0, 0},
        {"2:x", 1, false, 0, 0},               {"2:-1", 1, false, 0, 0},
        {"4", 1, false, 0, 0},                 {"", 1, false, 0, 0},
        {"2:3:1", 1, false, 0, 0},             {"1:4", -1, true, PracticeBoss1, 4},   // difficulty not known yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outputs start at -1, so a success that left them unset would fail the checks below.
        int fight = -1, attack = -1;
        std::string error;
        EXPECT_EQ(ParsePracticeName(c.name, c.difficulty, fight, attack, error), c.ok);
        if (c.ok) {
            EXPECT_EQ(fight, c.fight);
            EXPECT_EQ(attack, c.attack);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// AttackPhases lists a fight's attack phase ids for the global Difficulty unless a difficulty is
// passed. AttackNumber gives an attack's 1-based place in that list, or 0 when the phase is not
// fought on that difficulty, as with kBoss3Seventh on difficulty 0.
TEST(PracticeNames, AttacksFollowTheFightOfEachDifficulty) {
    const int saved = Difficulty;
    Difficulty = 0;
    EXPECT_EQ(AttackPhases(PracticeBoss1), (std::vector<int32_t>{kBoss1First, kBoss1Second, kBoss1Third}));
    EXPECT_EQ(AttackPhases(PracticeBoss3), (std::vector<int32_t>{kBoss3First, kBoss3Second, kBoss3Third, kBoss3Forth,
                                                                 kBoss3Fifth, kBoss3Sixth, kBoss3Eighth}));
    EXPECT_EQ(AttackNumber(PracticeBoss3, kBoss3Eighth), 7);
    EXPECT_EQ(AttackNumber(PracticeBoss3, kBoss3Seventh), 0);
    Difficulty = 1;
    EXPECT_EQ(AttackPhases(PracticeBoss1).back(), kBoss1Forth);
    EXPECT_EQ(AttackNumber(PracticeBoss3, kBoss3Seventh), 7);
    EXPECT_EQ(AttackPhases(PracticeBoss2).size(), 6u);
    EXPECT_TRUE(AttackPhases(PracticeMidBoss).empty());
    // A difficulty named outright wins over the current one (the practice
    // menu names each difficulty's attacks while Difficulty is another).
    EXPECT_EQ(AttackPhases(PracticeBoss3, 0).back(), kBoss3Eighth);
    EXPECT_EQ(AttackPhases(PracticeBoss3, 0).size(), 7u);
    EXPECT_EQ(AttackPhases(PracticeBoss1, 0).size(), 3u);
    // Difficulty is global, so it is put back for the tests that follow.
    Difficulty = saved;
}

// The replay-file list's line for each kind of file.
TEST(PracticeNames, AReplayFileIsDescribedByWhatItPlays) {
    struct Row { int32_t start; int difficultyCode; uint32_t score; uint8_t cleared; size_t frames; const char* line; };
    const Row rows[] = {
        {StartStage1, 3, 12345670, 1, 60 * 1478, "EX  12,345,670  24:38  clear"},
        {StartStage1, 1, 999, 0, 59, "N  999  0:00  stage 1"},
        {StartStage2, 2, 1000, 0, 60 * 61, "H  1,000  1:01  from stage 2"},
        {StartOfPracticeFight(PracticeBoss2, 3), 2, 5320, 0, 60 * 41, "H  5,320  0:41  Petra 3"},
        {StartOfPracticeFight(PracticeBoss3), 1, 0, 0, 60, "N  0  0:01  Petra2"},
        {StartStage1, 0, 100000, 0, 0, "?  100,000  0:00  stage 1"},
    };
    // Each row builds a file with equal input and seed counts. The time shown is the frame count
    // at 60 per second, so 60 * 61 frames shows 1:01. A difficulty code of 0 shows "?".
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        ReplayFile file;
        file.start = row.start;
        file.record.difficultyCode = row.difficultyCode;
        file.record.score = row.score;
        file.record.cleared = row.cleared;
        file.record.inputs.assign(row.frames, 0);
        file.record.seeds.assign(row.frames, 0);
        EXPECT_EQ(DescribeReplayFile(file), row.line);
    }
}

// Start replaces the fixture's game with a practice run. CurrentGame is cleared, and Difficulty is
// set before StartPractice so the practice is built for that difficulty.
class PracticeAttack : public GameFixture {
protected:
    TempSaveDir save{"attack"};
    scPractice* Start(int fight, int attack, int difficulty) {
        delete game;
        CurrentGame = nullptr;
        Difficulty = difficulty;
        game = StartPractice(fight, attack);
        return static_cast<scPractice*>(game);
    }
};

struct AttackCase {
    int fight, attack, difficulty;
    int32_t phase;
};

// When StartPractice returns, the lead-in has already played. The boss is in the given attack's
// phase and the run is in play, with empty logs, zero score and graze, four lives and two bombs.
// The live input words, SimInvincible, PlaybackSlot and the CRand chain are as they were before
// the call.
TEST_F(PracticeAttack, TheLeadInHandsOverOnTheAttackAndLeavesNothingBehind) {
    const AttackCase cases[] = {
        {PracticeBoss2, 3, 1, kBoss2Third},   // velmora-sim run --practice 2:3 --difficulty H
        {PracticeBoss1, 1, 0, kBoss1First},
        {PracticeBoss1, 4, 2, kBoss1Forth},
        {PracticeBoss3, 7, 0, kBoss3Eighth},  // N: no survival phase before it
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.fight) + ":" + std::to_string(c.attack));
        HoldButtons(BtnSlow);
        const int word = Input.word, prev = Input.prevWord;
        // Draw once from seed 77 to learn the next value, then reseed. The draw after Start then
        // shows whether the lead-in touched the live chain.
        CSRand(77);
        const int nextSeed = CRand();
        CSRand(77);
        scPractice* p = Start(c.fight, c.attack, c.difficulty);
        EXPECT_GT(p->leadInFrames, 0);
        EXPECT_EQ(p->bossPhaseId, c.phase);
        EXPECT_EQ(p->mode, ModePlay);
        EXPECT_TRUE(p->inputLog.empty() && p->seedLog.empty()) << "the lead-in is not recorded";
        EXPECT_EQ(p->score, 0u);
        EXPECT_EQ(p->grazeCount, 0);
        EXPECT_EQ(p->ship->lives, 4) << "the lead-in costs no life";
        EXPECT_EQ(p->ship->bombs, 2) << "nor a bomb";
        EXPECT_FALSE(SimInvincible);
        EXPECT_EQ(PlaybackSlot, 0);
        EXPECT_EQ(Input.word, word);
        EXPECT_EQ(Input.prevWord, prev);
        EXPECT_EQ(CRand(), nextSeed) << "the live seed chain goes on as if the lead-in had not run";
        EXPECT_FALSE(p->FightOver());
    }
}

// Two starts under different live seeds reach the same stageFrame and the same state hash.
// CRandState is still 12345 after Start, and setting the chain back to 5 removes the only
// difference the hash could see.
TEST_F(PracticeAttack, TheLeadInIsTheSameEveryTime) {
    CSRand(5);
    Start(PracticeBoss2, 2, 2);
    const uint64_t first = StateHash(*game);
    const int32_t frame = game->stageFrame;
    CSRand(12345);   // another live seed chain: the lead-in keeps its own
    Start(PracticeBoss2, 2, 2);
    EXPECT_EQ(CRandState(), 12345u);
    CSRand(5);       // the live chain is all the hash may tell apart
    EXPECT_EQ(game->stageFrame, frame);
    EXPECT_EQ(StateHash(*game), first);
}

// Plays at most 6000 frames of fire, sweeping left and right, until FightOver. The tally then
// counts one attack, and the saved replay file has as many inputs as the live log. The history
// records one attempt under key {1, 2, 0}, and VerifyAfter replays the file with exit code 0.
TEST_F(PracticeAttack, AnAttackPracticeEndsWithItsAttackAndItsReplayVerifies) {
    scPractice* p = Start(PracticeBoss1, 2, 0);
    // Fire under the boss; the attack ends by damage or by its time.
    for (int i = 0; i < 6000 && !p->FightOver(); ++i) Frame(BtnShot | (i % 40 < 20 ? BtnLeft : BtnRight));
    ASSERT_TRUE(p->FightOver());
    EXPECT_TRUE(p->mode > 0 || p->bossPhaseId != kBoss1Second) << "lost, or the attack is over";
    EXPECT_EQ(p->tally.attacks, 1) << "ended or lost in, the attack counts once";
    Frames(40);
    Frame(BtnBomb);
    ASSERT_FALSE(p->savedReplay.empty());
    ReplayFile f;
    std::string error;
    ASSERT_TRUE(ReadReplayFile(p->savedReplay, f, error)) << error;
    EXPECT_EQ(f.start, 102);
    EXPECT_EQ(f.record.inputs.size(), p->inputLog.size());

    // The history counts the attempt of this attack on N.
    const PracticeHistory h = LoadPracticeHistory(PracticeHistoryPath());
    ASSERT_EQ(h.count({1, 2, 0}), 1u);
    EXPECT_EQ(h.at({1, 2, 0}).attempts, 1u);
    EXPECT_EQ(h.at({1, 2, 0}).captures, p->tally.captured > 0 ? 1u : 0u);

    const SimOutcome verify = VerifyAfter(game, p->savedReplay);
    EXPECT_EQ(verify.code, 0) << verify.out << verify.err;
}

// RunSim runs the command-line runner. Run with --practice 2:3 on H, its practice line reports
// phase 106. Run with 1:4 on N, it exits with code 2 and names the valid range of attacks.
TEST_F(PracticeAttack, TheRunnerStartsAtTheAttackItIsGiven) {
    delete game;
    game = nullptr;
    CurrentGame = nullptr;
    SimOutcome run = RunSim({"run", "--practice", "2:3", "--difficulty", "H", "--frames", "10"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(LineOf(run.out, "practice").find("\"phase\":106"), std::string::npos) << run.out;
    SimOutcome bad = RunSim({"run", "--practice", "1:4", "--difficulty", "N"});
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("attacks 1 to 3"), std::string::npos) << bad.err;
}

}  // namespace
