// The five conversations step by step: the opening monologue, meeting Petra,
// her escape into the fog, meeting her beyond it, and the ending. A transit
// step that is done falls through into the next step in the same frame; a
// line step shows its line and waits for a fire press, which DialogueFrame
// reads after drawing.
#include "core/Scene.h"
#include "bosses/CBoss.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "game/Dialogue.h"
#include "game/DialogueScript.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/Pools.h"

int32_t DialogueCounter = 0;

namespace {
// The light swell of the ending: 300 frames in, 300 frames out.
constexpr int32_t kLightFrames = 300;
// The heroine's last step shows its second line from this counter value on.
constexpr int32_t kFinaleSecondLine = 480;

void Say(int32_t step, int part = 0) {
    if (const DialogueLine* line = LineOfStep(step, part)) ShowLine(SpeakerName(line->speaker), line->text);
}

// A boss conversation begins with any death, respawn or invincibility over.
void ResetShip(scGame& g) {
    g.ship->armor = 1;
    g.ship->stateTimer = 0;
    g.ship->bank = 0;
}

// A death under way: hit and not yet noticed, exploding, or the last life
// gone. Resetting such a ship would take the death back, or revive a ship
// with no life left (a run that could never end, or a clear with -1 lives).
bool DeathUnderWay(const CMyShip& s) { return s.armor <= 0 || s.stateTimer > 200 || s.lives < 0; }

// Every boss conversation lets a death under way run its course before the
// ship reset: the ship alone moves (the death costs its life, and
// a lost run ends in the game-over screen). True once the ship is reset.
bool ResetShipAfterDeath(scGame& g) {
    if (DeathUnderWay(*g.ship)) {
        g.ship->Move();
        // A lost run starts its game-over screen at frame 0 as in play; the
        // dialogue frame would otherwise count this frame back.
        if (g.mode > 0) g.stageFrame += 1;
        return false;
    }
    ResetShip(g);
    return true;
}

// A conversation's first line: the message window opens with a sound of
// its own (a moment otherwise silent). Sound only.
bool OpenWindow(int32_t& mode, int32_t firstLine) {
    mode = firstLine;
    PlaySe(SeOpen);
    return true;
}

void SetBossHp(int32_t hp) {
    if (CTask* boss = BossPool->First()) static_cast<CBoss*>(boss)->hp = hp;
}

// What a step does each frame until it is done.
enum class Act : uint8_t {
    Wait,            // one frame that is not paused
    ResetShip,       // a death under way runs its course, then the ship is reset
    ClearQuietly,    // ClearFieldQuietly
    ClearToCrash,    // ClearFieldToCrash
    ShipTo,          // MoveShipTo(y, speed)
    ShipToThenWait,  // MoveShipTo(y, speed), then kPetraComesAfter frames
    ShipToBell,      // MoveShipTo(y, speed); the morning bell rings
    BossTo,          // MoveBossTo(y, speed)
    BossEntry,       // RunBossEntry
    FogIn,           // the fog rolls in, 3 levels a frame
    EndingBegins,    // stage 4, no music, the boss's bar empty
    EffectsOut,      // the effects die out (kEffectsOutFrames at most), dawn
    LightIn,         // the light swells over kLightFrames
    Daylight,        // the fog gone, the boss's bar back at 1
    LightOut,        // the light fades over kLightFrames
    Finale,          // the closing flight; the step never ends by itself
    ToClear,         // the clear screen from the next frame on
};

// How the next step is entered.
enum class Enter : uint8_t {
    Step,       // mode = next
    Counting,   // mode = next, DialogueCounter from 0
    Window,     // the message window opens on line step `next`
};

// One transit step: what it does, where to (y) and how fast, and the step
// that follows once it is done. A step done "later" changes the mode but
// lets the next step begin on the next frame.
struct StepRow {
    int32_t step;
    Act act;
    double y, speed;
    int32_t next;
    Enter enter;
    bool later;
};

// The heroine waits this long at her mark before Petra comes.
constexpr int32_t kPetraComesAfter = 70;
// The ending waits at most this long for its effects to die out.
constexpr int32_t kEffectsOutFrames = 60;

// The transit steps of the five conversations. Every step missing here is a
// line step (DialogueScript): it shows its line until fire moves it on.
constexpr StepRow kSteps[] = {
    // The opening.
    {TalkOpening, Act::Wait, 0, 0, -103, Enter::Step, false},
    {-103, Act::ClearQuietly, 0, 0, -102, Enter::Window, false},
    // Meeting Petra.
    {TalkMeeting, Act::ResetShip, 0, 0, -223, Enter::Step, false},
    {-223, Act::ClearToCrash, 0, 0, -221, Enter::Step, false},
    {-221, Act::ShipTo, 330, 3, -219, Enter::Step, false},
    {-219, Act::BossEntry, 0, 0, -218, Enter::Window, false},
    // Petra escapes.
    {TalkEscape, Act::ResetShip, 0, 0, -325, Enter::Step, false},
    {-325, Act::ClearToCrash, 0, 0, -323, Enter::Step, false},
    {-323, Act::BossTo, 80, 3.5, -321, Enter::Step, false},
    {-321, Act::ShipTo, 330, 3, -320, Enter::Window, false},
    {-316, Act::Wait, 0, 0, -312, Enter::Step, false},
    {-302, Act::Wait, 0, 0, -305, Enter::Step, false},
    {-305, Act::FogIn, 0, 0, -303, Enter::Step, false},
    {-303, Act::BossTo, -40, 8, -301, Enter::Step, false},
    {-301, Act::ShipTo, 100, 4.5, -300, Enter::Step, false},
    // Meeting Petra beyond the fog.
    {TalkBeyondFog, Act::ResetShip, 0, 0, -413, Enter::Step, false},
    {-413, Act::ClearToCrash, 0, 0, -411, Enter::Counting, false},
    {-411, Act::ShipToThenWait, 330, 3, -409, Enter::Counting, false},
    {-409, Act::BossEntry, 0, 0, -408, Enter::Window, false},
    // The ending.
    {TalkEnding, Act::EndingBegins, 0, 0, -541, Enter::Counting, false},
    {-541, Act::EffectsOut, 0, 0, -539, Enter::Counting, false},
    {-539, Act::LightIn, 0, 0, -537, Enter::Step, true},
    {-537, Act::Daylight, 0, 0, -535, Enter::Step, false},
    {-535, Act::LightOut, 0, 0, -534, Enter::Window, true},
    {-532, Act::Wait, 0, 0, -531, Enter::Step, false},
    {-531, Act::ShipTo, 330, 1, -530, Enter::Step, false},
    {-514, Act::Wait, 0, 0, -513, Enter::Step, false},
    {-513, Act::BossTo, 40, 4, -512, Enter::Step, false},
    {-506, Act::Wait, 0, 0, -505, Enter::Step, false},
    {-505, Act::BossTo, -40, 6, -503, Enter::Step, false},
    {-503, Act::ShipToBell, 240, 5, -502, Enter::Counting, false},
    {-502, Act::Finale, 0, 0, -500, Enter::Step, false},   // a press moves it on
    {-500, Act::ToClear, 0, 0, ModeClear, Enter::Step, true},
};

const StepRow* RowOf(int32_t step) {
    for (const StepRow& row : kSteps)
        if (row.step == step) return &row;
    return nullptr;
}

// One frame of a transit step's work; true when the step is done. Below,
// every act that changes anything does nothing while paused.
bool Done(const StepRow& row, scGame& g, bool paused) {
    switch (row.act) {
        case Act::Wait:
            return !paused;
        case Act::ResetShip:
            return !paused && ResetShipAfterDeath(g);
        case Act::ClearQuietly:
            return ClearFieldQuietly(g);
        case Act::ClearToCrash:
            return ClearFieldToCrash(g);
        case Act::ShipTo:
            return MoveShipTo(g, row.y, row.speed);
        case Act::ShipToThenWait:
            if (!MoveShipTo(g, row.y, row.speed)) return false;
            if (DialogueCounter == kPetraComesAfter) return true;
            DialogueCounter += 1;
            return false;
        case Act::ShipToBell:
            if (!MoveShipTo(g, row.y, row.speed)) return false;
            PlayAmbience(AmbBell);   // "The morning bell!": the bell rings as she says it
            return true;
        case Act::BossTo:
            return MoveBossTo(g, row.y, row.speed);
        case Act::BossEntry:
            return RunBossEntry(g);
        case Act::FogIn:
            if (paused) return false;
            g.fogLevel = static_cast<uint8_t>(g.fogLevel + 3);
            if (g.fogLevel < 253) return false;
            g.fogLevel = 255;
            return true;
        case Act::EndingBegins:
            if (paused || !ResetShipAfterDeath(g)) return false;
            g.stage = 4;
            StopAllBgm();
            SetBossHp(0);
            return true;
        case Act::EffectsOut:
            if (paused) return false;
            if (!ClearFieldQuietly(g) && DialogueCounter != kEffectsOutFrames) {
                DialogueCounter += 1;
                return false;
            }
            // Whatever is left of the effects goes.
            DeleteAll(EffectPool);
            PlayAmbience(AmbDawn);   // the music stays stopped; wind and far bells come with the light
            return true;
        case Act::LightIn:
            LightOverlay(static_cast<double>(DialogueCounter) / kLightFrames);
            if (paused) return false;
            DialogueCounter += 1;
            return DialogueCounter == kLightFrames;
        case Act::Daylight:
            if (paused) {
                LightOverlay(1.0);
                return false;
            }
            g.fogLevel = 0;
            SetBossHp(1);
            return true;
        case Act::LightOut: {
            const double v = static_cast<double>(DialogueCounter) / kLightFrames;
            LightOverlay(v * v);
            if (paused) return false;
            DialogueCounter -= 1;
            return DialogueCounter == 0;
        }
        case Act::Finale:
            // Paused, only the field shows.
            if (paused) return false;
            FinaleFlight(g, DialogueCounter);
            DialogueCounter += 1;
            Say(row.step, DialogueCounter < kFinaleSecondLine ? 0 : 1);
            return false;
        case Act::ToClear:
            if (paused) return false;
            g.stageFrame = 0;
            return true;
    }
    return false;
}

// Performs the current step. Returns true when the step is done and the next
// one runs in this same frame.
bool Perform(scGame& g, bool paused) {
    const StepRow* row = RowOf(g.mode);
    if (!row) {
        Say(g.mode);   // a line step, or nothing at all
        return false;
    }
    if (!Done(*row, g, paused)) return false;
    switch (row->enter) {
        case Enter::Step:
            g.mode = row->next;
            break;
        case Enter::Counting:
            g.mode = row->next;
            DialogueCounter = 0;
            break;
        case Enter::Window:
            OpenWindow(g.mode, row->next);
            break;
    }
    return !row->later;
}
}  // namespace

std::optional<int32_t> FollowingDialogueStep(int32_t step) {
    if (const StepRow* row = RowOf(step)) return row->next;
    if (LineOfStep(step)) return step % 100 == 0 ? ModePlay : step + 2;
    return std::nullopt;
}

void DialogueStep(scGame& g) {
    g.DrawField();
    const bool paused = g.pauseCount != 0;
    // Each conversation is a finite chain, so the fall-through ends; the
    // bound only guards against a step that names itself.
    for (int i = 0; i < 64 && g.mode < 0 && Perform(g, paused); ++i) {
    }
    SetBlendMode(BlendNone, 255);
}

void scGame::DialogueFrame() {
    ClearScreen();
    DialogueStep(*this);
    fps.Draw(616, 468);
    PresentFrame();
    // Only a press moves a line on; transit steps (odd) ignore it.
    if (Pressed(BtnShot) && mode < 0 && mode % 2 == 0) {
        PlaySe(SeSelect);
        if (mode % 100 == 0) mode = ModePlay;
        else mode += 2;
    }
    stageFrame -= 1;
}
