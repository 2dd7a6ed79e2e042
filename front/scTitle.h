// The title scene: the intro with its turning gears, the main menu and the
// score, replay, configuration and difficulty screens over it.
#pragma once

#include <cstdint>

#include "core/Scene.h"

enum TitleScreen : int {
    TitleMain = 0,
    TitleScores = 1,
    TitleReplays = 2,
    TitleConfig = 3,
    TitleDifficulty = 4,
};

class scTitle : public Scene {
public:
    int32_t mainCursor = 0;    // main-menu item 0..4
    int32_t subCursor = 0;     // page on the score screen, else an animated cursor
    uint32_t titleFrames = 0;
    int32_t screenFrames = 0;  // negative: closing; back to the main menu at -1
    double spin = 0;           // the gears' angle in radians
    int32_t screen = TitleMain;

    scTitle();
    void Update() override;

    // Main-menu frames during which input is ignored while the intro plays.
    static constexpr uint32_t IntroFrames = 250;
    // Sub-screens (scores, replays, configuration) take input from this frame.
    static constexpr int SubScreenInputFrame = 131;
    static constexpr int DifficultyInputFrame = 81;

private:
    // Main menu (TitleMainMenu.cpp); the title drawing is shared by all screens.
    void MainMenuLogic();
    void DrawMainMenu();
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
    void ConfigCursorLogic();
    void SaveConfig();
    void CancelConfig();
    void DrawConfig();
    void DifficultyLogic();
    void DrawDifficulty();
};

// ---- Configuration screen --------------------------------------------------
// Rows: -100 full screen and 0 windowed side by side, 100..300 the pad buttons
// of shot, bomb and slow, 400 music and 500 effect volume.
enum ConfigEntry : int {
    ConfigScreenMode = 0,   // 0 windowed, 1 full screen
    ConfigShotPad = 1,      // pad button numbers
    ConfigBombPad = 2,
    ConfigSlowPad = 3,
    ConfigBgmVolume = 4,
    ConfigSeVolume = 5,
};
// The choices being edited, indexed by ConfigEntry.
extern int ConfigPending[6];
// Music and effect volumes as they were when the screen opened (for cancel).
extern int ConfigVolumesOnOpen[2];

// Cursor animation of the configuration screen: StepCursor with an eased
// step (2 near the ends of a move) below row 100 and between rows 300 and
// 400, and the two rest values of the first row redirected. Returns true when
// the cursor came to rest this frame.
bool StepConfigCursor(int& c);
// A volume as the two-digit display shows it (100 as 99).
int ConfigVolumeShown(int volume);
// The two centres of the configuration cursor for a cursor value (moving
// cursors glide between their rows).
struct GearPair {
    int x1, y1, x2, y2;
};
GearPair ConfigCursorCentres(int c);
