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

bool IsLineStep(int32_t step) {
    return LineOfStep(step) != nullptr;
}

// Performs the current step. Returns true when the step is done and the next
// one runs in this same frame.
bool Perform(scGame& g, bool paused) {
    int32_t& mode = g.mode;
    if (IsLineStep(mode) && mode != -502) {
        Say(mode);
        return false;
    }
    // Below, every step that changes anything does nothing while paused.
    switch (mode) {
        // ---- The opening -------------------------------------------------
        case -150:
            if (paused) return false;
            mode = -103;
            return true;
        case -103:
            if (!ClearFieldQuietly(g)) return false;
            return OpenWindow(mode, -102);

        // ---- Meeting Petra -------------------------------------------------
        case -250:
            if (paused || !ResetShipAfterDeath(g)) return false;
            mode = -223;
            return true;
        case -223:
            if (!ClearFieldToCrash(g)) return false;
            mode = -221;
            return true;
        case -221:
            if (!MoveShipTo(g, 330, 3)) return false;
            mode = -219;
            return true;
        case -219:
            if (!RunBossEntry(g)) return false;
            return OpenWindow(mode, -218);

        // ---- Petra escapes -------------------------------------------------
        case -350:
            if (paused || !ResetShipAfterDeath(g)) return false;
            mode = -325;
            return true;
        case -325:
            if (!ClearFieldToCrash(g)) return false;
            mode = -323;
            return true;
        case -323:
            if (!MoveBossTo(g, 80, 3.5)) return false;
            mode = -321;
            return true;
        case -321:
            if (!MoveShipTo(g, 330, 3)) return false;
            return OpenWindow(mode, -320);
        case -316:
            if (paused) return false;
            mode = -312;
            return true;
        case -302:
            if (paused) return false;
            mode = -305;
            return true;
        case -305:
            // The fog rolls in, 3 levels a frame.
            if (paused) return false;
            g.fogLevel = static_cast<uint8_t>(g.fogLevel + 3);
            if (g.fogLevel < 253) return false;
            g.fogLevel = 255;
            mode = -303;
            return true;
        case -303:
            if (!MoveBossTo(g, -40, 8)) return false;
            mode = -301;
            return true;
        case -301:
            if (!MoveShipTo(g, 100, 4.5)) return false;
            mode = -300;
            return true;

        // ---- Meeting Petra beyond the fog ----------------------------------
        case -450:
            if (paused || !ResetShipAfterDeath(g)) return false;
            mode = -413;
            return true;
        case -413:
            if (!ClearFieldToCrash(g)) return false;
            mode = -411;
            DialogueCounter = 0;
            return true;
        case -411:
            // The heroine waits 70 frames at her mark before Petra comes.
            if (!MoveShipTo(g, 330, 3)) return false;
            if (DialogueCounter != 70) {
                DialogueCounter += 1;
                return false;
            }
            mode = -409;
            DialogueCounter = 0;
            return true;
        case -409:
            if (!RunBossEntry(g)) return false;
            return OpenWindow(mode, -408);

        // ---- The ending ----------------------------------------------------
        case -550:
            if (paused || !ResetShipAfterDeath(g)) return false;
            DialogueCounter = 0;
            g.stage = 4;
            StopAllBgm();
            SetBossHp(0);
            mode = -541;
            return true;
        case -541:
            // Waits at most 60 frames for the effects to die out, then
            // removes whatever is left of them.
            if (paused) return false;
            if (!ClearFieldQuietly(g) && DialogueCounter != 60) {
                DialogueCounter += 1;
                return false;
            }
            mode = -539;
            DialogueCounter = 0;
            DeleteAll(EffectPool);
            PlayAmbience(AmbDawn);   // the music stays stopped; wind and far bells come with the light
            return true;
        case -539:
            LightOverlay(static_cast<double>(DialogueCounter) / kLightFrames);
            if (paused) return false;
            DialogueCounter += 1;
            if (DialogueCounter == kLightFrames) mode = -537;
            return false;
        case -537:
            if (paused) {
                LightOverlay(1.0);
                return false;
            }
            g.fogLevel = 0;
            SetBossHp(1);
            mode = -535;
            return true;
        case -535: {
            const double v = static_cast<double>(DialogueCounter) / kLightFrames;
            LightOverlay(v * v);
            if (paused) return false;
            DialogueCounter -= 1;
            if (DialogueCounter == 0) OpenWindow(mode, -534);
            return false;
        }
        case -532:
            if (paused) return false;
            mode = -531;
            return true;
        case -531:
            if (!MoveShipTo(g, 330, 1)) return false;
            mode = -530;
            return true;
        case -514:
            if (paused) return false;
            mode = -513;
            return true;
        case -513:
            if (!MoveBossTo(g, 40, 4)) return false;
            mode = -512;
            return true;
        case -506:
            if (paused) return false;
            mode = -505;
            return true;
        case -505:
            if (!MoveBossTo(g, -40, 6)) return false;
            mode = -503;
            return true;
        case -503:
            if (!MoveShipTo(g, 240, 5)) return false;
            mode = -502;
            DialogueCounter = 0;
            PlayAmbience(AmbBell);   // "The morning bell!": the bell rings as she says it
            return true;
        case -502:
            // Paused, only the field shows.
            if (paused) return false;
            FinaleFlight(g, DialogueCounter);
            DialogueCounter += 1;
            Say(-502, DialogueCounter < kFinaleSecondLine ? 0 : 1);
            return false;
        case -500:
            if (paused) return false;
            g.stageFrame = 0;
            mode = ModeClear;
            return false;
        default:
            return false;
    }
}
}  // namespace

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
