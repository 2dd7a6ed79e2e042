#include "game/ReplaySeek.h"

#include <algorithm>
#include <cstdio>

#include "core/Scene.h"
#include "bosses/PhaseTable.h"
#include "core/Input.h"
#include "game/HeadlessFrames.h"
#include "game/PlaybackSource.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "platform/Platform.h"

WatchSeek Seek;

namespace {
// DirectInput scan codes.
constexpr int kP = 0x19, kQ = 0x10, kPeriod = 0x34, kLeft = 0xCB, kRight = 0xCD, kPageUp = 0xC9, kPageDown = 0xD1;

bool KeyPressed(int code) { return Input.keys[code] != 0 && Input.prevKeys[code] == 0; }

// The latest frame a jump lands on: one before the last, so the replay does
// not end under the viewer's jump.
int32_t LastLanding() { return std::max(0, PlaybackFrameCount() - 2); }

// The scene number that starts this playback again.
int ReplayScene(const scGame& game) {
    if (dynamic_cast<const scPractice*>(&game)) return ScenePractice;
    return game.stage2Start == 1 ? SceneGameStage2 : SceneGame;
}
}  // namespace

SeekKeys ReadSeekKeys() {
    // The first pad too: X pauses, A steps while paused, the d-pad jumps
    // (left and right 10 s, up and down an attack). The recorded word drives
    // the replay, so the viewer's own buttons are free for this.
    SeekKeys k;
    k.pause = KeyPressed(kP) || KeyPressed(kQ) || PadPressed(0, PadButton3);
    k.step = KeyPressed(kPeriod) || PadPressed(0, PadButton1);
    k.back = KeyPressed(kLeft) || PadPressed(0, PadLeft);
    k.forward = KeyPressed(kRight) || PadPressed(0, PadRight);
    k.previousAttack = KeyPressed(kPageUp) || PadPressed(0, PadUp);
    k.nextAttack = KeyPressed(kPageDown) || PadPressed(0, PadDown);
    return k;
}

int32_t PreviousAttackTarget(const std::set<int32_t>& starts, int32_t frame) {
    auto it = starts.upper_bound(frame);
    if (it == starts.begin()) return 0;
    --it;
    if (frame - *it < 120 && it != starts.begin()) --it;
    else if (frame - *it < 120) return 0;
    return *it;
}

void ResetWatchSeek() { Seek = WatchSeek{}; }

bool scGame::WatchFrame() {
    // Attack starts are noted one frame late: the phase began while the
    // pools moved on the frame before.
    if (bossPhaseId != Seek.lastPhase && IsAttack(static_cast<PhaseId>(bossPhaseId)) && replayFrame >= 0)
        Seek.attackStarts.insert(replayFrame);
    Seek.lastPhase = bossPhaseId;
    if (Seek.seeking) return false;

    const SeekKeys keys = ReadSeekKeys();
    if (keys.pause) Seek.paused = !Seek.paused;
    int32_t target = -1;
    // Forward from the last landing there is nowhere to go: the frame plays on.
    const bool forwardRoom = replayFrame < LastLanding();
    if (keys.forward && forwardRoom) target = std::min(replayFrame + kSeekStep, LastLanding());
    if (keys.back) target = std::max(replayFrame - kSeekStep, 0);
    if (keys.previousAttack) target = PreviousAttackTarget(Seek.attackStarts, replayFrame);
    const bool nextAttack = keys.nextAttack && forwardRoom;
    if (target >= 0 || nextAttack) {
        // The frame is not played: the jump is.
        stageFrame -= 1;
        Seek.pending = true;
        Seek.target = target;
        Seek.nextAttack = nextAttack && target < 0;
        if (!Seek.nextAttack && target <= replayFrame) {
            // Back: the replay starts again and plays up to the frame.
            Finished = true;
            NextScene = ReplayScene(*this);
        }
        return true;
    }
    if (Seek.paused && !keys.step) {
        stageFrame -= 1;
        if (Held(BtnEsc)) {
            Finished = true;
            NextScene = SceneTitle;
            PlaybackSlot = 0;
            return true;
        }
        // The frozen field drawn again, as the pause screen draws it.
        ClearScreen();
        FieldRedrawOnly = true;
        DrawField();
        FieldRedrawOnly = false;
        SetBlendMode(BlendNone, 255);
        PresentFrame();
        return true;
    }
    return false;
}

int CarryOutSeek(scGame& game) {
    if (!Seek.pending || PlaybackSlot == 0) return 0;
    Seek.pending = false;
    Seek.seeking = true;
    const int32_t last = LastLanding();
    int played = 0;
    {
        HeadlessFrames quiet;
        while (!game.Finished && game.replayFrame < last && (Seek.nextAttack || game.replayFrame < Seek.target)) {
            const int32_t before = game.bossPhaseId;
            quiet.Step(game);
            ++played;
            if (Seek.nextAttack && game.bossPhaseId != before && IsAttack(static_cast<PhaseId>(game.bossPhaseId))) break;
        }
    }
    Seek.seeking = false;
    Seek.nextAttack = false;
    Seek.target = -1;
    return played;
}
