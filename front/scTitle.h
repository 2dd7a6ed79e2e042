// The title scene: the intro with its turning gears, the main menu and the
// score, replay, configuration and difficulty screens over it.
#pragma once

#include <cstdint>
#include <string>

#include "core/Scene.h"
#include "core/PracticeHistory.h"

enum TitleScreen : int {
    TitleMain = 0,
    TitleScores = 1,
    TitleReplays = 2,
    TitleConfig = 3,
    TitleDifficulty = 4,
    TitlePractice = 5,
};

// Main-menu items: Start, High Scores, Replays, Configuration, Practice, Exit.
inline constexpr int kMainMenuItems = 6;
inline constexpr int kMainMenuPractice = 4;
inline constexpr int kMainMenuExit = 5;

class scTitle : public Scene {
public:
    int32_t mainCursor = 0;    // main-menu item 0..5
    int32_t subCursor = 0;     // page on the score screen, else an animated cursor
    uint32_t titleFrames = 0;
    int32_t screenFrames = 0;  // negative: closing; back to the main menu at -1
    double spin = 0;           // the gears' angle in radians
    int32_t screen = TitleMain;
    int keptPresses = 0;       // menu presses made while a cursor glided

    scTitle();
    void Update() override;

    // Main-menu frames during which input is ignored while the intro plays.
    static constexpr uint32_t IntroFrames = 250;
    // Sub-screens (scores, replays, configuration) take input from this frame.
    static constexpr int SubScreenInputFrame = 131;
    static constexpr int DifficultyInputFrame = 81;

private:
    // A press during the intro or a screen's opening animation jumps to its
    // end; true when it did (the press does nothing more).
    bool HurryOpening();

    // Main menu (TitleMainMenu.cpp); the title drawing is shared by all screens.
    void MainMenuLogic();
    void DrawMainMenu();
    void TurnGears();
    void DrawBackground(uint32_t t);
    void DrawGearsAtRest();
    void DrawTitleLogo();
    void DrawMenuItems();

    // Frame of the sub-screens (scTitle.cpp).
    int PanelTime() const;          // screenFrames, or -2 x it while closing
    void DrawPanels();
    void DrawHint(int image, int x, int y);
    void CloseSubScreen() { screenFrames = -65; }

    void ScoreLogic();
    void DrawScores();
    void ReplayLogic();
    void DrawReplays();
    void ConfigLogic();
    void ConfigListen();
    void ConfigMove();
    void SaveConfig();
    void CancelConfig();
    void DrawConfig();
    void DifficultyLogic();
    void DrawDifficulty();
    // Practice (TitlePracticeScreen.cpp): boss, then attack, then difficulty.
    void PracticeLogic();
    void DrawPractice();

public:
    // The practice screen's choice so far: step 0 boss, 1 attack, 2 difficulty.
    struct PracticeMenu {
        int step = 0;
        int boss = 0;      // 0..3: Tabby, Petra, Petra2, the mid-boss
        int attack = 0;    // 0: the whole fight, else 1..
        int row = 0;       // cursor row of the current step
        PracticeHistory history;   // read when the screen opens
    } practice;

    // Replay files on the replay screen (TitleReplayScreen.cpp).
    bool replayFilesPage = false;
    int replayFileRow = 0;
    std::string replayNote;   // what the last export did
};

// ---- Configuration screen --------------------------------------------------
// One row per setting, then one per action with its key and its pad button.
enum ConfigRow : int {
    ConfigRowScreen = 0,    // window / full screen (switched when the screen is left)
    ConfigRowScaling,       // PictureScaling
    ConfigRowMusic,         // 0..100 in steps of 5
    ConfigRowEffects,
    ConfigRowShake,
    ConfigRowFlashes,
    ConfigRowDim,           // 0..75 % in steps of 5
    ConfigRowFps,
    ConfigRowFirstAction,   // Up, Down, Left, Right, Shot, Bomb, Slow, Pause
    ConfigRowDefaults = ConfigRowFirstAction + 8,   // keys and pad buttons back to their defaults
    ConfigRowCount,
};
constexpr int kVolumeStep = 5;
constexpr int kDimStep = 5;
// The button index of each action row, in row order.
extern const int ConfigActionIndex[8];

struct ConfigPageState {
    int row = 0;
    int column = 0;           // action rows: 0 keyboard, 1 pad
    bool listening = false;   // waiting for the key or pad button to bind
    int padsBefore = 0;       // pad 1's buttons on the frame before
    int pendingFullScreen = 0;
    // As the screen opened, for a cancel.
    int bgmOnOpen = 0, seOnOpen = 0;
    int scalingOnOpen = 0;
    bool shakeOnOpen = true, flashesOnOpen = true, fpsOnOpen = true;
    int dimOnOpen = 0;
};
extern ConfigPageState ConfigPage;

// A setting row's value one step left (-1) or right (+1); false at an end.
bool StepConfigValue(int row, int direction);
// Gives action button `index` key `code` (a DirectInput scan code); an action
// row that had the key takes this one's former key, so no key does two.
void BindActionKey(int index, int code);
// The same for a pad button bit of pad 1.
void BindActionPad(int index, int bit);
// The text a row shows for its value (setting rows).
const char* ConfigValueText(int row);
