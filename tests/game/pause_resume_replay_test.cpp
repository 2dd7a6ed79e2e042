// A button held, let go or pressed again over a pause: the pause frames are
// not recorded, so on the first frame after the resume the live run must test
// its presses against the last recorded word, as the replay does. Otherwise a
// bomb or a conversation step happens in one and not in the other.
#include <gtest/gtest.h>

#include <vector>

#include "core/Input.h"
#include "game/FocusPause.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "support/EndScreenFixture.h"
#include "tools/sim/StateDump.h"

namespace {

enum class Where { Play, Conversation, FocusLoss };

struct Case {
    const char* name;
    Where where;
    bool before, during, after;   // the button on the last recorded frame, in the pause, after it
    bool pressAfter;              // the first frame after the resume sees a press
};

// Held over the resume: no press. Let go: no press. Let go in the pause and
// held again right after: the replay cannot know of the release, so it is
// held, not pressed. Pressed in the pause and held on: a press.
const Case kCases[] = {
    {"play, held over", Where::Play, true, true, true, false},
    {"play, let go", Where::Play, true, true, false, false},
    {"play, pressed again", Where::Play, true, false, true, false},
    {"play, pressed in the pause", Where::Play, false, true, true, true},
    {"conversation, held over", Where::Conversation, true, true, true, false},
    {"conversation, let go", Where::Conversation, true, true, false, false},
    {"conversation, pressed again", Where::Conversation, true, false, true, false},
    {"conversation, pressed in the pause", Where::Conversation, false, true, true, true},
    {"focus loss, held over", Where::FocusLoss, true, true, true, false},
    {"focus loss, pressed again", Where::FocusLoss, true, false, true, false},
    {"focus loss, pressed in the pause", Where::FocusLoss, false, true, true, true},
};

class PauseResumeReplay : public EndScreenFixture {
protected:
    std::vector<uint64_t> live;

    void Recorded(int buttons) {
        const size_t before = game->inputLog.size();
        Frame(buttons);
        ASSERT_EQ(game->inputLog.size(), before + 1) << "a played frame";
        live.push_back(StateHash(*game));
    }
    void Unrecorded(int buttons) {
        const size_t before = game->inputLog.size();
        Frame(buttons);
        ASSERT_EQ(game->inputLog.size(), before) << "a pause frame";
    }
};

TEST_F(PauseResumeReplay, LiveRunAndReplayTestTheSameEdgeAfterAResume) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        ResetRunGlobals();
        NewGame();
        live.clear();
        const bool talk = c.where == Where::Conversation;
        // Bomb in play; fire steps the opening conversation.
        const int button = talk ? BtnShot : BtnBomb;
        // The opening conversation starts on the first frame; past it the
        // first waves come.
        if (!talk) game->stageFrame = 1399;
        for (int i = 0; i < 3; ++i) Recorded(0);
        if (talk) {
            ASSERT_LT(game->mode, 0) << "in the conversation";
        }
        // A button held before the pause is held from here on: its bomb has
        // cooled down by the pause, so a press after it would bomb again.
        for (int i = 0; i < 200 && !talk; ++i) Recorded((i % 40 < 20 ? BtnLeft : BtnRight) | (c.before ? button : 0));
        Recorded(c.before ? button : 0);
        const int bombsBefore = game->ship->bombs;

        if (c.where == Where::FocusLoss) {
            ASSERT_TRUE(PauseOnFocusLoss(*game));
        } else {
            Unrecorded(BtnPause | (c.before ? button : 0));
        }
        for (int i = 0; i < 12; ++i) Unrecorded(c.during ? button : 0);
        Unrecorded(BtnEsc | (c.during ? button : 0));   // resume: two more pause frames follow
        Unrecorded(c.during ? button : 0);
        Unrecorded(c.after ? button : 0);
        ASSERT_EQ(game->pauseCount, 0);

        Recorded(c.after ? button : 0);
        if (!talk) {
            EXPECT_EQ(game->ship->bombs < bombsBefore, c.pressAfter) << "the bomb press after the resume";
        }
        for (int i = 0; i < 60; ++i) Recorded(i < 20 && c.after ? button : 0);
        game->SaveReplay(0);

        PlaybackSlot = 1;
        NewGame();
        if (!talk) game->stageFrame = 1399;
        std::vector<uint64_t> played;
        for (size_t i = 0; i <= live.size() && !game->Finished; ++i) {
            Frame();
            if (!game->Finished) played.push_back(StateHash(*game));
        }
        ASSERT_EQ(played.size(), live.size());
        for (size_t i = 0; i < live.size(); ++i) ASSERT_EQ(played[i], live[i]) << "recorded frame " << i + 1;
    }
}

}  // namespace
