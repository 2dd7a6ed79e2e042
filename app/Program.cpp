#include "app/Scene.h"
#include "app/Launch.h"
#include "app/WindowKeys.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/ReplaySeeds.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "front/scLoad.h"
#include "front/scScenario.h"
#include "front/scTitle.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "platform/Platform.h"

int ScreenChoice = -1;

Scene* CreateScene(int state) {
    switch (state) {
        case SceneLogo:
            return new scLoad();
        case SceneStory:
            // A replay file or a practice on the command line follows the logo.
            if (Scene* start = TakePendingStart()) return start;
            return new scScenario();
        case SceneTitle:
            return new scTitle();
        case SceneGame:
            return StartRun(SceneGame);
        case SceneGameStage2:
            return StartRun(SceneGameStage2);
        case SceneGameFromTitle:
            NextScene = SceneGame;
            return StartRun(SceneGame);
        case ScenePractice:
            return StartPractice(PracticeChoice);
        default:
            return nullptr;
    }
}

void RunSceneLoop() {
    NextScene = SceneLogo;
    int state = SceneLogo;
    for (;;) {
        Scene* scene = CreateScene(state);
        if (!scene) {
            NextScene = SceneExit;
            return;
        }
        if (NextScene == SceneExit) {
            delete scene;
            return;
        }
        RunScene(*scene);
        delete scene;
        state = NextScene;
        if (state == SceneExit) return;
    }
}

int RunProgram() {
    SetWindowIcon(101);
    SetUseArchive(true);
    SetArchiveExtension("vel");
    SetWindowTitle("Velmora");
    SetWaitVSync(false);
    BgmVolume = 30;
    SeVolume = 40;
    ResetKeyConfig();
    // Also locks global.sav for this process: a second game started in the
    // same folder plays without saving rather than write over this one's.
    BeginSaveSession();
    // --windowed / --fullscreen hold for this start only.
    ShownFullScreen = ScreenChoice >= 0 ? ScreenChoice == 1 : FullScreen != 0;
    SetWindowedMode(!ShownFullScreen);
    SetFilterMode(0);
    if (InitPlatform() == -1) return -1;
    SetDrawTarget(kBackBuffer);
    SetFontSize(16);
    LoadCounter = 0;
    UpdateInput();
    // Every start meets other aims and spreads: the replays keep the seeds.
    UseFreshSeeds();
    LoadSoundEffects();
    LoadMusic();
    RunSceneLoop();
    ShutdownPlatform();
    return 0;
}
