#include <string>
#include <vector>

#include "app/SceneLoop.h"
#include "app/Launch.h"
#include "app/WindowKeys.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/ReplaySeeds.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "core/SideSettings.h"
#include "front/scLoad.h"
#include "front/scScenario.h"
#include "front/scStaffRoll.h"
#include "front/scTitle.h"
#include "game/Practice.h"
#include "game/ReplaySeek.h"
#include "game/scGame.h"
#include "platform/Platform.h"

int ScreenChoice = -1;

namespace {
// Ten seconds: long enough to be read during the logo and the story.
constexpr int kSaveNoticeFrames = 600;

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
}
}  // namespace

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
            return StartPractice(PracticeChoice, PracticeAttackChoice);
        case SceneStaffRoll:
            return new scStaffRoll();
        default:
            return nullptr;
    }
}

namespace {
bool IsGameScene(int state) {
    return state == SceneGame || state == SceneGameStage2 || state == SceneGameFromTitle || state == ScenePractice;
}
}  // namespace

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
        if (auto* game = dynamic_cast<scGame*>(scene); game && PlaybackSlot != 0) {
            // A jump back starts the replay again; any other start is a new replay.
            if (Seek.pending) Seek.lastPhase = 0;
            else ResetWatchSeek();
            CarryOutSeek(*game);
        }
        RunScene(*scene);
        const bool wasGame = dynamic_cast<scGame*>(scene) != nullptr;
        delete scene;
        state = NextScene;
        if (state == SceneExit) return;
        // The logo's, the story's and the title's large pictures and texts
        // are not drawn again in play (nor the other way round): resident
        // through it they would add to its peak. A run going on into its
        // next stage keeps them.
        if (!wasGame || !IsGameScene(state)) ReleaseScenePictures();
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
    // What the save has to say goes to standard error and, once the window
    // is there, into its corner as well.
    std::vector<std::string> told;
    const auto toStderr = SaveNotice;
    SaveNotice = [&told, toStderr](const std::string& text) {
        toStderr(text);
        told.push_back(text);
    };
    BeginSaveSession(SaveFolderProblem);
    LoadSideSettings();
    SetPictureScaling(Comfort.scaling);
    SaveNotice = [toStderr](const std::string& text) {
        toStderr(text);
        ShowWindowNotice(text, kSaveNoticeFrames);
    };
    // --windowed / --fullscreen hold for this start only.
    ShownFullScreen = ScreenChoice >= 0 ? ScreenChoice == 1 : FullScreen != 0;
    SetWindowedMode(!ShownFullScreen);
    SetFilterMode(0);
    if (InitPlatform() == -1) {
        SaveNotice = toStderr;
        return -1;
    }
    // Standard error is out of sight for most players (a second copy, a save
    // it cannot write): say it where they look.
    if (!told.empty()) ShowWindowNotice(Join(told), kSaveNoticeFrames);
    SetDrawTarget(kBackBuffer);
    SetFontSize(16);
    LoadCounter = 0;
    UpdateInput();
    // Every start meets other aims and spreads: the replays keep the seeds.
    UseFreshSeeds();
    // The sounds load while the logo shows (front/scLoad.cpp).
    RunSceneLoop();
    ShutdownPlatform();
    SaveNotice = toStderr;
    return 0;
}
