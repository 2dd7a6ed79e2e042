// Practice runs in the scene itself: the result screen and its three keys,
// the replay file it writes, and the retry that stays a practice.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>
#include <span>
#include <string>

#include "core/Scene.h"
#include "bosses/PhaseTable.h"
#include "bosses/boss1/Boss1Phases.h"
#include "bosses/boss2/Boss2Phases.h"
#include "bosses/boss3/Boss3Phases.h"
#include "core/Input.h"
#include "core/ReplayFile.h"
#include "core/Save.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "run/PhaseIds.h"
#include "support/GameFixture.h"
#include "support/SimCall.h"
#include "support/TempSaveDir.h"

namespace fs = std::filesystem;

namespace {

class PracticeRun : public GameFixture {
protected:
    TempSaveDir save{"practice"};
    const fs::path& dir = save.dir;
    scPractice* Start(int fight, int attack = 0) {
        delete game;
        CurrentGame = nullptr;
        game = StartPractice(fight, attack);
        return static_cast<scPractice*>(game);
    }
    // Taps fire (the conversations move on a press) and never moves: the
    // ship is lost before long, which ends the practice.
    void PlayUntilOver(scPractice* p) {
        for (int i = 0; i < 100000 && !p->FightOver(); ++i) Frame(i % 2 == 0 ? BtnShot : 0);
        ASSERT_TRUE(p->FightOver()) << "the practice never ended";
    }
};

TEST_F(PracticeRun, ResultScreenWritesAReplayFileThatVerifies) {
    scPractice* p = Start(PracticeBoss2);
    PlayUntilOver(p);
    EXPECT_TRUE(p->tally.fightSeen);
    const size_t recorded = p->inputLog.size();
    Frames(40);
    EXPECT_TRUE(p->over);
    EXPECT_EQ(p->inputLog.size(), recorded) << "the result screen records nothing";
    Frame(BtnBomb);
    ASSERT_FALSE(p->savedReplay.empty());
    EXPECT_EQ(fs::path(p->savedReplay).parent_path(), dir / "replays");
    Frame(0);
    Frame(BtnBomb);   // once only
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "replays"), fs::directory_iterator()), 1);

    ReplayFile f;
    std::string error;
    ASSERT_TRUE(ReadReplayFile(p->savedReplay, f, error)) << error;
    EXPECT_EQ(f.start, StartPracticeBoss2);
    EXPECT_EQ(f.record.inputs, p->inputLog);
    Frame(BtnEsc);
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, SceneTitle);
    EXPECT_FALSE(fs::exists(dir / "global.sav")) << "practice writes no global.sav";

    const SimOutcome verify = VerifyAfter(game, p->savedReplay);
    EXPECT_EQ(verify.code, 0) << verify.out << verify.err;
}

// A replay that cannot be written is shown as such (and told), never as saved;
// X may try again once the folder is mended.
TEST_F(PracticeRun, AFailedReplaySaveIsShownAndMayBeTriedAgain) {
    std::ofstream(dir / "replays") << "a file where the folder goes";
    std::vector<std::string> told;
    const auto userNotice = SaveNotice;
    SaveNotice = [&](const std::string& text) { told.push_back(text); };
    scPractice* p = Start(PracticeBoss1);
    PlayUntilOver(p);
    Frames(40);
    Frame(BtnBomb);
    EXPECT_TRUE(p->savedReplay.empty());
    EXPECT_FALSE(p->saveProblem.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], p->saveProblem);
    fs::remove(dir / "replays");
    Frame(0);
    Frame(BtnBomb);
    SaveNotice = userNotice;
    EXPECT_FALSE(p->savedReplay.empty());
    EXPECT_TRUE(p->saveProblem.empty());
    EXPECT_TRUE(fs::exists(p->savedReplay));
}

TEST_F(PracticeRun, FireOnTheResultScreenAndRetryFromPauseStayPractice) {
    PlayUntilOver(Start(PracticeBoss3));
    Frame(0);
    Frames(40, BtnShot);   // held through the result screen's first frames: ignored
    EXPECT_FALSE(game->Finished);
    Frame(0);
    Frame(BtnShot);
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, ScenePractice);

    Start(PracticeBoss1);
    Frames(5);
    Frame(BtnPause);
    Frames(12);
    Frame(BtnDown);   // the cursor to "retry"
    Frames(30);
    Frame(BtnShot);
    EXPECT_TRUE(game->Finished);
    EXPECT_EQ(NextScene, ScenePractice) << "retry starts the practice again, not a run";
}

TEST(PracticeTally, AttackPhasesAreTheOnesThatPayABonus) {
    for (PhaseId id : {kBoss1First, kBoss1Forth, kBoss2First, kBoss2Third, kBoss2Sixth, kBoss3First, kBoss3Eighth})
        EXPECT_TRUE(IsAttack(id)) << id;
    for (PhaseId id : {kNoPhase, kBoss1Start, kBoss1FirstToSecond, kBoss1END, kBoss1ENDDropped, kBoss2Start,
                       kBoss2FifthToSixth, kBoss2END, kBoss3Start, kBoss3SeventhToEighth, kBoss3End})
        EXPECT_FALSE(IsAttack(id)) << id;
}

// The tables are the one answer to "is this an attack": every attack row pays
// on every difficulty, and (as boss 3's bullets and body still tell an attack
// by it) every attack has an even id and every other row an odd one.
TEST(PracticeTally, EveryTableRowsKindAgreesWithItsBonusAndItsId) {
    for (std::span<const PhaseRow> table : {Boss1Phases(), Boss2Phases(), Boss3Phases()}) {
        for (const PhaseRow& row : table) {
            const bool attack = row.kind == PhaseKind::Attack;
            EXPECT_EQ(attack, IsAttack(row.id)) << row.cls;
            EXPECT_EQ(attack, row.id % 2 == 0) << row.cls;
            for (int d = 0; d < 3; ++d) {
                const PhaseBonus& b = row.Bonus(d);
                EXPECT_EQ(attack, b.perFrame != 0 || b.base != 0) << row.cls << " on difficulty " << d;
            }
        }
    }
}

}  // namespace
