// velmora-sim run --from-logo: the whole program, scene after scene, from the
// logo through the story and the title to whatever the input script picks.
#include <cstdint>

#include "app/SceneLoop.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/ReplaySeeds.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "game/Dialogue.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "tools/sim/Sim.h"
#include "tools/sim/SimFrames.h"
#include "tools/sim/SimSave.h"

namespace {
// One frame's time on the fake clock (60 frames a second).
constexpr int64_t kFrameMicros = 1000000 / 60;
}  // namespace

int SimRunProgram(const SimOptions& o, std::ostream& out, std::ostream& err, SimResult* result) {
    std::vector<InputStep> steps;
    if (!LoadInputScript(o.inputPath, steps, err) || !CheckScreenshotTargets(o, err)) return 2;

    SimInitPlatform();
    ResetSimInput();
    // Start-up as the game does it: defaults, then the save file, locked for
    // the run (a second instance in the folder plays without saving).
    ResetSaveState();
    BeginSaveSession();
    UpdateInput();
    Difficulty = 0;
    PlaybackSlot = 0;
    SimInvincible = false;
    DialogueCounter = 0;
    if (o.freshSeeds) UseFreshSeeds();
    else UseSeedChain(o.seed);
    // The logo measures its loading time; on this clock it takes none.
    int64_t now = 0;
    SetFakeClock(&now);

    FrameOutput output(o, out, err);
    InputCursor cursor(steps);
    const int64_t limit = o.frames > 0 ? o.frames : kDefaultFrameLimit;
    int64_t frame = 0;
    int state = SceneLogo;
    NextScene = SceneLogo;
    bool exited = false;
    int mode = 0;
    while (frame < limit) {
        Scene* scene = CreateScene(state);
        if (!scene || NextScene == SceneExit) {
            delete scene;
            exited = true;
            break;
        }
        auto* game = dynamic_cast<scGame*>(scene);
        while (!scene->Finished && frame < limit) {
            ++frame;
            HoldKeysFor(cursor.Next());
            output.BeforeUpdate(frame);
            if (!StepFrame(*scene)) break;
            output.SaveScreenshots(frame);
            if (game) {
                if (o.afterFrame) o.afterFrame(frame, *game);
                output.Print(frame, *game);
                mode = game->mode;
            }
            now += kFrameMicros;
        }
        const bool finished = scene->Finished;
        delete scene;
        if (!finished) break;
        state = NextScene;
        if (state == SceneExit) {
            exited = true;
            break;
        }
    }
    SetFakeClock(nullptr);
    EndSaveSession();
    PlaybackSlot = 0;
    out << "{\"type\":\"end\",\"frames\":" << frame << ",\"exited\":" << (exited ? "true" : "false")
        << ",\"nextScene\":" << NextScene << "}\n";
    if (result) {
        result->framesRun = frame;
        result->finished = exited;
        result->exited = exited;
        result->nextScene = NextScene;
        result->mode = mode;
    }
    return output.Failed() || !output.AllTaken(frame) ? 2 : 0;
}
