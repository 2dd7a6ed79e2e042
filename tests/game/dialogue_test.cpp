// The conversations: their steps and timings, scene direction, the lines and
// their rows, and pausing in the middle of them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bosses/CBoss.h"
#include "bullets/CBullet.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/TextWrap.h"
#include "effects/Effects.h"
#include "game/Dialogue.h"
#include "game/DialogueScript.h"
#include "game/scGame.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "player/CMyShip.h"
#include "player/CShot.h"
#include "run/Pools.h"
#include "support/GameFixture.h"

namespace {

// A boss phase that stands still; with `entryFrames` > 0 it is an entry
// phase that hands over to a standing phase after that many moves.
class StandInBoss : public CBoss {
public:
    int entryFrames;
    StandInBoss(double x, double y, int frames) : CBoss(x, y), entryFrames(frames) { hp = 500; }
    bool Move() override {
        frame += 1;
        if (entryFrames > 0 && static_cast<int>(frame) >= entryFrames) {
            new StandInBoss(x, y, 0);
            return false;
        }
        return true;
    }
    void Draw() override {}
    bool HitTest(const CMover*) const override { return false; }
    bool HitTestOption(const CMover*, int) const override { return false; }
    void Collide() override {}
};

class DialogueTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The boss fights hold the timeline; nothing else spawns meanwhile.
        game->stageFrame = 5000;
        TimelineResumeFrame = 4000;
    }
    void TearDown() override {
        DialogueCounter = 0;
        GameFixture::TearDown();
    }
    // A fire press on a frame of its own (released the frame before).
    void PressFire() {
        Frame();
        Frame(BtnShot);
    }
    // Frames until `done` holds; the number of frames, or -1 past `limit`.
    int RunUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int n = 1; n <= limit; ++n) {
            Frame();
            if (done()) return n;
        }
        return -1;
    }
    // Presses fire until the conversation reaches step `until`; the number
    // of presses it took (lines read), or -1.
    int PressUntil(int until) {
        for (int presses = 0; presses <= 40; ++presses) {
            if (game->mode == until) return presses;
            PressFire();
        }
        return -1;
    }
    CBoss* Boss() { return static_cast<CBoss*>(BossPool->First()); }
};

TEST_F(DialogueTest, OpeningWaitsForPressesAndNeverCountsOnTheTimeline) {
    NewGame();
    Frames(60, BtnShot);   // fire held from the first frame of the stage
    EXPECT_EQ(game->mode, -102);
    EXPECT_EQ(game->stageFrame, 1);
    EXPECT_EQ(game->inputLog.size(), 60u) << "conversation frames are recorded";
    PressFire();
    EXPECT_EQ(game->mode, -100);
    Frames(10, BtnShot);
    EXPECT_EQ(game->mode, -100);
    PressFire();
    EXPECT_EQ(game->mode, ModePlay);
    EXPECT_EQ(game->stageFrame, 1);
    Frame();
    EXPECT_EQ(game->stageFrame, 2);
}

TEST_F(DialogueTest, TransitStepsIgnoreFire) {
    game->mode = -103;
    new CBackEffect(1, 0, 100);   // keeps the field from being clear
    for (int i = 0; i < 20; ++i) {
        PressFire();
        ASSERT_EQ(game->mode, -103);
    }
}

TEST_F(DialogueTest, MeetingPetraClearsTheFieldPlacesTheShipAndWaitsForTheEntrance) {
    for (int i = 0; i < 5; ++i) new CShot(-50 + 20 * i, 200, -90);
    for (int i = 0; i < 7; ++i) new CBullet(2, 0, 10 * i, 100, 90, 0, 1, 0);
    for (int i = 0; i < 3; ++i) new CScoreItem(0, 50, 10);
    new StandInBoss(0, -60, 20);
    game->ship->x = -90;
    game->ship->y = 400;
    // Respawning and invincible: the conversation ends that (a death under
    // way runs its course first; see the boss-conversation death cases).
    game->ship->armor = 100000;
    game->ship->stateTimer = 150;
    game->mode = -250;

    Frame();
    EXPECT_EQ(game->ship->armor, 1);
    EXPECT_EQ(game->ship->stateTimer, 0);
    EXPECT_EQ(ShotPool->Count(), 0);
    EXPECT_EQ(BulletPool->Count(), 0);
    EXPECT_EQ(ItemPool->Count(), 0);
    EXPECT_EQ(EffectPool->Count(), 12) << "one crash per shot and bullet";
    EXPECT_EQ(game->mode, -223);

    EXPECT_GT(RunUntil([&] { return game->mode != -223; }), 0);
    EXPECT_EQ(EffectPool->Count(), 0);
    EXPECT_EQ(game->mode, -221);
    Frame();
    EXPECT_EQ(game->ship->bank, 1) << "gliding right toward the middle";
    EXPECT_GT(RunUntil([&] { return game->mode != -221; }), 0);
    EXPECT_EQ(game->ship->x, 0);
    EXPECT_EQ(game->ship->y, 330);
    EXPECT_EQ(game->ship->bank, 0);

    const int entrance = RunUntil([&] { return game->mode != -219; });
    EXPECT_GT(entrance, 0);
    EXPECT_EQ(game->mode, -218) << "the first line shows on the frame the entrance ends";
    ASSERT_EQ(BossPool->Count(), 1);
    EXPECT_EQ(static_cast<StandInBoss*>(Boss())->entryFrames, 0) << "the entry phase handed over";

    EXPECT_EQ(PressUntil(ModePlay), 10);
    EXPECT_EQ(game->stageFrame, 5000) << "not one conversation frame counted";
}

TEST_F(DialogueTest, EscapeRollsTheFogInOverEightyFiveFrames) {
    new StandInBoss(0, 80, 0);
    game->ship->y = 330;
    game->mode = -350;
    Frame();
    EXPECT_EQ(game->mode, -320) << "everything already at its mark";
    ASSERT_EQ(PressUntil(-302), 7);
    for (int n = 1; n < 85; ++n) {
        Frame(BtnShot);
        ASSERT_EQ(game->fogLevel, 3 * n);
        ASSERT_EQ(game->mode, -305);
    }
    Frame();
    EXPECT_EQ(game->fogLevel, 255);
    EXPECT_EQ(game->mode, -303);
    EXPECT_LT(Boss()->y, 80) << "the boss starts leaving on the same frame";
    EXPECT_GT(RunUntil([&] { return game->mode == -300; }), 0);
    EXPECT_EQ(Boss()->y, -40);
    EXPECT_EQ(game->ship->y, 100);
    PressFire();
    EXPECT_EQ(game->mode, ModePlay);
}

TEST_F(DialogueTest, MeetingBeyondTheFogWaitsSeventyFramesAtTheMark) {
    new StandInBoss(0, -60, 1);
    game->ship->y = 330;
    game->mode = -450;
    Frames(70);
    EXPECT_EQ(game->mode, -411);
    EXPECT_EQ(DialogueCounter, 70);
    Frame();
    EXPECT_EQ(game->mode, -408);
    EXPECT_EQ(PressUntil(ModePlay), 5);
}

TEST_F(DialogueTest, EndingRunsFromTheLightToTheClearScreen) {
    Difficulty = 2;
    new StandInBoss(0, 120, 0);
    new CBackEffect(1, 0, 100);   // lives 240 frames: the clear-up gives up after 60
    new CBullet(2, 0, 0, 100, 90, 0, 1, 0);
    game->ship->lives = 2;
    game->ship->bombs = 1;
    game->ship->power = 400.0f;
    game->fogLevel = 255;
    game->mode = -550;

    Frame();
    EXPECT_EQ(game->stage, 4);
    EXPECT_EQ(Boss()->hp, 0);
    EXPECT_EQ(BulletPool->Count(), 0);
    EXPECT_EQ(game->mode, -541);
    Frames(59);
    EXPECT_EQ(game->mode, -541);
    Frame();
    EXPECT_EQ(game->mode, -539);
    EXPECT_EQ(EffectPool->Count(), 0) << "what is left of the effects is removed";

    Frames(298);
    EXPECT_EQ(game->mode, -539);
    EXPECT_EQ(DialogueCounter, 299);
    Frame();   // the 300th frame of the swell
    EXPECT_EQ(game->mode, -537);
    EXPECT_EQ(DialogueCounter, 300);
    EXPECT_EQ(game->fogLevel, 255);
    Frame();   // -537 falls into the fade-out
    EXPECT_EQ(DialogueCounter, 299);
    EXPECT_EQ(game->fogLevel, 0);
    EXPECT_EQ(Boss()->hp, 1);
    EXPECT_EQ(game->mode, -535);
    Frames(299);
    EXPECT_EQ(game->mode, -534);
    EXPECT_EQ(DialogueCounter, 0);

    EXPECT_EQ(PressUntil(-532), 1);
    EXPECT_GT(RunUntil([&] { return game->mode == -530; }), 0);
    EXPECT_EQ(game->ship->y, 330);
    EXPECT_EQ(PressUntil(-514), 8);
    EXPECT_GT(RunUntil([&] { return game->mode == -512; }), 0);
    EXPECT_EQ(Boss()->y, 40);
    EXPECT_EQ(PressUntil(-506), 3);
    EXPECT_GT(RunUntil([&] { return game->mode == -502; }), 0);
    EXPECT_EQ(Boss()->y, -40);

    // The closing flight fires while the last line waits.
    Frames(100);
    EXPECT_EQ(game->mode, -502);
    EXPECT_GT(ShotPool->Count(), 6);
    EXPECT_EQ(game->ship->spread, 100);
    EXPECT_EQ(game->ship->power, 400.0f);

    PressFire();
    EXPECT_EQ(game->mode, -500);
    Frame();
    EXPECT_EQ(game->mode, ModeClear);
    EXPECT_EQ(game->inputLog.size(), game->seedLog.size());
    const size_t recorded = game->inputLog.size();
    Frames(2);
    EXPECT_EQ(game->stageFrame, 1);
    EXPECT_EQ(game->score, 540000u) << "the clear screen paid its bonus";
    EXPECT_EQ(game->inputLog.size(), recorded) << "the clear screen is not recorded";
}

// The ending stops the music; wind and far bells rise with the light, the
// morning bell rings on the heroine's last step, and the wind leaves when
// the clear screen's music starts. None of it is game state.
TEST_F(DialogueTest, TheEndingIsHeardWithoutMusic) {
    // The generated sounds, loaded as at start-up (an earlier test in this
    // process may have pointed the tables elsewhere).
    const std::string data = std::string(VELMORA_BINARY_DIR) + "/data";
    if (!std::filesystem::exists(data + "/sound/AMB/dawn.ogg")) GTEST_SKIP() << "assets not generated in " << data;
    const std::string savedRoot = GetAssetRoot();
    SetAssetRoot(data.c_str());
    SetSoundLoadMode(0);
    LoadSoundEffects();
    LoadMusic();
    SetAssetRoot(savedRoot.c_str());
    const int dawn = AmbienceSlots[AmbDawn].handle, bell = AmbienceSlots[AmbBell].handle;
    ASSERT_GT(dawn, 0);
    ASSERT_GT(bell, 0);
    const int bellsBefore = GetSoundPlayCount(bell);
    new StandInBoss(0, 120, 0);
    new CBackEffect(1, 0, 100);   // the clear-up waits 60 frames for it
    PlayBgm(BgmBoss2);
    game->mode = -550;
    Frame();
    EXPECT_EQ(IsSoundPlaying(MusicSlots[BgmBoss2].handle), 0) << "all music stops";
    EXPECT_EQ(IsSoundPlaying(dawn), 0) << "the field clears in silence";
    EXPECT_GT(RunUntil([&] { return game->mode == -539; }), 0);
    EXPECT_EQ(IsSoundPlaying(dawn), 1) << "the wind comes with the light";
    EXPECT_EQ(GetSoundPlayCount(bell), bellsBefore);

    game->ship->x = 0;
    game->ship->y = 240;
    game->mode = -503;
    Frame();
    EXPECT_EQ(game->mode, -502);
    EXPECT_EQ(GetSoundPlayCount(bell), bellsBefore + 1) << "the morning bell";
    Frames(30);
    EXPECT_EQ(GetSoundPlayCount(bell), bellsBefore + 1) << "once";
    for (int i = 0; i < 8 && IsSoundPlaying(MusicSlots[BgmEnd].handle) <= 0; ++i) PressFire();
    EXPECT_EQ(IsSoundPlaying(MusicSlots[BgmEnd].handle), 1);
    EXPECT_EQ(IsSoundPlaying(dawn), 0) << "the clear screen's music sends the wind away";

    PlayAmbience(AmbDawn);
    NewGame();
    EXPECT_EQ(IsSoundPlaying(dawn), 0) << "a run that ends takes its wind with it";
}

TEST_F(DialogueTest, PausingFreezesTheConversation) {
    struct Case {
        int mode;
        const char* what;
    };
    const Case cases[] = {
        {-102, "a line"},
        {-305, "the fog rolling in"},
        {-221, "the ship gliding to its mark"},
        {-539, "the ending's light swell"},
        {-502, "the closing flight"},
    };
    for (const Case& c : cases) {
        NewGame();
        game->stageFrame = 5000;
        TimelineResumeFrame = 4000;
        game->ship->x = -100;
        DialogueCounter = 150;
        game->mode = c.mode;
        Frame();   // one frame of the step
        const uint8_t fog = game->fogLevel;
        const double x = game->ship->x;
        const int counter = DialogueCounter;
        const size_t recorded = game->inputLog.size();

        Frame(BtnPause);
        Frames(12);
        Frame(BtnShot);   // fire on the pause menu resumes; the line stays
        EXPECT_EQ(game->pauseCount, -2) << c.what;
        Frames(2);
        ASSERT_EQ(game->pauseCount, 0) << c.what;
        EXPECT_EQ(game->mode, c.mode) << c.what;
        EXPECT_EQ(game->fogLevel, fog) << c.what;
        EXPECT_EQ(game->ship->x, x) << c.what;
        EXPECT_EQ(DialogueCounter, counter) << c.what;
        EXPECT_EQ(game->inputLog.size(), recorded) << c.what;
        EXPECT_EQ(game->stageFrame, 5000) << c.what;
        Frame();
        EXPECT_EQ(game->inputLog.size(), recorded + 1) << c.what << ": the conversation goes on";
    }
}

TEST_F(DialogueTest, PausedEndingHandsOverToTheClearOnARecordedFrame) {
    // Pause frames are not recorded, so a step must not act during them:
    // were the hand-over made under the pause, the replay would end before
    // it and never reach the clear.
    Difficulty = 2;
    game->ship->lives = 2;
    game->ship->bombs = 1;
    game->ship->power = 400.0f;
    game->mode = -500;
    Frame(BtnPause);
    Frames(12);
    Frame(BtnEsc);
    Frames(2);
    ASSERT_EQ(game->pauseCount, 0);
    EXPECT_EQ(game->mode, -500);
    const size_t recorded = game->inputLog.size();
    Frame();
    EXPECT_EQ(game->mode, ModeClear);
    EXPECT_EQ(game->inputLog.size(), recorded + 1);
    Frames(2);
    EXPECT_EQ(game->stageFrame, 1);
    EXPECT_EQ(game->score, 540000u);
}

TEST_F(DialogueTest, MoveShipToBanksOnSidewaysSteps) {
    struct Case {
        double x, y;
        int bank;
        bool arrives;
    };
    const Case cases[] = {
        {-100, 330, 1, false},   // to the right
        {100, 330, 2, false},    // to the left
        {1.2, 200, 0, false},    // mostly downward: a sideways step under 1
        {2.9, 330, 0, true},     // closer than a step: placed on the mark
    };
    for (const Case& c : cases) {
        game->ship->x = c.x;
        game->ship->y = c.y;
        game->ship->bank = 7;
        EXPECT_EQ(MoveShipTo(*game, 330, 3), c.arrives) << c.x;
        EXPECT_EQ(game->ship->bank, c.bank) << c.x;
        if (!c.arrives) {
            const double moved = std::hypot(game->ship->x - c.x, game->ship->y - c.y);
            EXPECT_NEAR(moved, 3.0, 1e-9) << c.x;
        } else {
            EXPECT_EQ(game->ship->x, 0);
            EXPECT_EQ(game->ship->y, 330);
        }
    }
    game->pauseCount = 5;
    game->ship->x = 50;
    EXPECT_FALSE(MoveShipTo(*game, 330, 3));
    EXPECT_EQ(game->ship->x, 50) << "nothing moves while paused";
}

TEST_F(DialogueTest, ClearFieldToCrashSkipsEffectsThatDoNotFit) {
    while (EffectPool->NumFreeTask > 2) new CBackEffect(1, 0, 100);
    for (int i = 0; i < 5; ++i) new CBullet(2, 0, 0, 100, 90, 0, 1, 0);
    new CScoreItem(0, 0, 10);
    EXPECT_FALSE(ClearFieldToCrash(*game));
    EXPECT_EQ(BulletPool->Count(), 0);
    EXPECT_EQ(ItemPool->Count(), 0);
    EXPECT_EQ(EffectPool->NumFreeTask, 0);
}

TEST_F(DialogueTest, FinaleFlightCirclesTheMiddleAndFiresEveryFourthFrame) {
    game->ship->power = 120.0f;
    game->ship->spread = 0;
    struct Case {
        int n;
        int shots;   // shots in the pool after the flight's own shot update
    };
    for (const Case& c : {Case{0, 6}, Case{1, 0}, Case{20, 6}, Case{1201, 0}, Case{1204, 6}}) {
        DeleteAll(ShotPool);
        FinaleFlight(*game, c.n);
        float a = c.n >= 1201 ? (2.0f * c.n - 1200) / 20.0f : c.n / 20.0f;
        float r = c.n >= 1201 ? 40.0f : 40.0f * std::min(1.0f, c.n / 40.0f);
        EXPECT_EQ(game->ship->x, static_cast<double>(r * std::cos(a))) << c.n;
        EXPECT_EQ(game->ship->y, static_cast<double>(240.0f + r * std::sin(a))) << c.n;
        EXPECT_EQ(ShotPool->Count(), c.shots) << c.n;
        EXPECT_EQ(game->ship->spread, 100);
        EXPECT_EQ(game->ship->power, 120.0f) << "the full volley leaves her power as it was";
    }
}

// ---- The steps ---------------------------------------------------------------

// Followed from its first step, each conversation meets every one of its
// lines in the script's order and ends, in play or (the ending) on the clear
// screen. A step that is neither a transit row nor a line would hold the game
// in the conversation for good; a row pointing past a line would skip it.
TEST(DialogueSteps, EveryConversationMeetsAllItsLinesInOrderAndEnds) {
    struct Case {
        int32_t start, end;
    };
    const Case cases[] = {
        {TalkOpening, ModePlay}, {TalkMeeting, ModePlay}, {TalkEscape, ModePlay},
        {TalkBeyondFog, ModePlay}, {TalkEnding, ModeClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<int32_t> met;
        int32_t step = c.start;
        for (int n = 0; step < 0; ++n) {
            ASSERT_LT(n, 100) << "the conversation runs in a circle";
            if (LineOfStep(step)) met.push_back(step);
            const std::optional<int32_t> next = FollowingDialogueStep(step);
            ASSERT_TRUE(next.has_value()) << "step " << step << " leads nowhere";
            step = *next;
        }
        EXPECT_EQ(step, c.end);
        std::vector<int32_t> script;   // a conversation's steps share their hundreds
        for (int i = 0; i < DialogueLineCount; ++i)
            if (DialogueLines[i].step / 100 == c.start / 100 && (script.empty() || script.back() != DialogueLines[i].step))
                script.push_back(DialogueLines[i].step);
        EXPECT_EQ(met, script);
    }
    // Between the conversations there is nothing to follow.
    for (int32_t stray : {-101, -199, -314, -600})
        EXPECT_FALSE(FollowingDialogueStep(stray).has_value()) << stray;
}

// ---- The lines ---------------------------------------------------------------

TEST(DialogueLines, EveryConversationHasItsLinesInOrderBySpeaker) {
    constexpr Speaker H = SpeakerHiyori, P = SpeakerPetra, U = SpeakerUnknown;
    struct Expected {
        int step;
        Speaker who;
    };
    const std::vector<Expected> expected = {
        {-102, H}, {-100, H},
        {-218, U}, {-216, H}, {-214, U}, {-212, H}, {-210, P}, {-208, H}, {-206, P}, {-204, H}, {-202, P}, {-200, H},
        {-320, P}, {-318, H}, {-312, P}, {-310, H}, {-308, P}, {-306, H}, {-304, P}, {-300, H},
        {-408, H}, {-406, P}, {-404, P}, {-402, H}, {-400, P},
        {-534, P}, {-530, H}, {-528, P}, {-526, H}, {-524, P}, {-522, P}, {-520, H}, {-518, P}, {-516, H},
        {-512, P}, {-510, H}, {-508, P}, {-502, H}, {-502, H},
    };
    ASSERT_EQ(DialogueLineCount, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(DialogueLines[i].step, expected[i].step) << i;
        EXPECT_EQ(DialogueLines[i].speaker, expected[i].who) << DialogueLines[i].text;
    }
    EXPECT_STREQ(SpeakerName(H), "Hiyori");
    EXPECT_STREQ(SpeakerName(P), "Petra");
    EXPECT_STREQ(SpeakerName(U), "???");
    EXPECT_NE(LineOfStep(-502, 1), nullptr);
    EXPECT_EQ(LineOfStep(-502, 2), nullptr);
    EXPECT_EQ(LineOfStep(-314), nullptr);
}

TEST(DialogueLines, EveryLineFitsTwoRowsAndBreaksBetweenWords) {
    for (int i = 0; i < DialogueLineCount; ++i) {
        const std::string_view text = DialogueLines[i].text;
        const LineRows rows = SplitDialogueLine(text);
        EXPECT_LE(TextColumns(rows.second), kLineBreakColumns) << text;
        if (rows.second.empty()) continue;
        EXPECT_EQ(rows.first.back(), ' ') << "first row: " << rows.first;
        EXPECT_NE(rows.second.front(), ' ') << "second row: " << rows.second;
    }
}

TEST(DialogueLines, SplitBreaksAfterThirtySixColumns) {
    const std::string wide18 = [] {
        std::string s;
        for (int i = 0; i < 18; ++i) s += "あ";
        return s;
    }();
    struct Case {
        std::string text, first, second;
    };
    const Case cases[] = {
        {wide18, wide18, ""},                                   // 18 full-width characters fit one row
        {wide18 + "a", wide18 + "a", ""},                       // 37 columns still fit
        {wide18 + "いう", wide18, "いう"},
        {std::string(37, 'x'), std::string(37, 'x'), ""},
        {std::string(38, 'x'), std::string(36, 'x'), "xx"},
        {std::string(35, 'x') + "あい", std::string(35, 'x'), "あい"},   // a wide character never splits
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const LineRows rows = SplitDialogueLine(c.text);
        EXPECT_EQ(rows.first, c.first) << c.text;
        EXPECT_EQ(rows.second, c.second) << c.text;
    }
}

}  // namespace
