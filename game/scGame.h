// One run of the game: the game state, the seven pools and the frame order.
#pragma once

#include <cstdint>
#include <vector>

#include "app/Scene.h"

class CMyShip;

enum GameMode : int {
    ModePlay = 0,
    ModeGameOver = 2,
    ModeClear = 3,
    ModeSaveAfterGameOver = 5,
    ModeSaveAfterClear = 6,
    ModeRetryMenu = 7,
    ModeRetryMenuAfterSave = 8,
    ModeGameOverAgain = 9,
    ModeClearAgain = 10,
};

// Run globals (part of the game state).
extern int Difficulty;            // 0 N, 1 H, 2 EX
extern int TimelineResumeFrame;   // 0 = timeline runs; else the frame to resume at
extern int PlaybackSlot;          // 0 live; else replay slot + 1
extern int SlowTimeCounter;       // non-zero while time is slowed
extern uint8_t BombUsedFlag;
extern uint8_t MissFlag;

// Headless runner only (velmora-sim --invincible): while true the ship treats
// every contact as not having happened. Always false in the game itself.
extern bool SimInvincible;
// True while the pause screen redraws the frozen field. Pause frames are not
// recorded, so a draw that creates objects must not do so then: a replay,
// which never pauses, would not see them.
extern bool FieldRedrawOnly;

class scGame : public Scene {
public:
    int32_t stageFrame = 0;
    uint32_t score = 0;
    int32_t grazeCount = 0;
    int32_t bossPhaseId = 0;
    int32_t stage = 1;
    CMyShip* ship = nullptr;
    float shakeX = 0, shakeY = 0;
    float gearTurnA = 0, gearTurnB = 0;
    float scoreRate = 0;
    uint32_t lastScore = 0;
    int32_t drawCount = 0;
    uint8_t stage2Start = 0;
    uint8_t fogLevel = 0;
    int32_t mode = ModePlay;
    int32_t menuCursor = 0;
    int32_t replayFrame = -1;
    int32_t pauseCount = 0;
    int32_t pauseCursor = 0;
    int32_t bossHpMax = -1, bossHp = -1;
    int32_t bossTimeLeft = -1, bossTimeLimit = -1;
    std::vector<int32_t> seedLog;
    std::vector<int32_t> inputLog;

    scGame();
    ~scGame() override;
    void Update() override;

    // Backdrop, fog, every pool and the HUD. Sub-screens draw over it.
    void DrawField();

    // ---- Pre-step operations (each sub-screen clears, draws and presents) --
    void PauseFrame();          // pause screen
    void GameOverFrame();       // modes 2 and 9
    void ClearFrame();          // modes 3 and 10
    void ReplaySaveFrame();     // modes 5 and 6
    void RetryMenuFrame();      // modes 7 and 8
    void DialogueFrame();       // mode < 0
    void RecordFrame();         // live frame: log input, draw and apply a seed
    bool PlaybackFrame();       // replay frame: true when the playback ended
    void SaveReplay(int slot);
    // Stage timeline for the current stageFrame.
    void RunStage1();
    void RunStage2();

private:
    // Replay, pause, end-of-run screens and dialogue. True when the frame was
    // handled there (drawn and presented, or deliberately not drawn).
    bool PreStep();
    void DrawBackdrop();
    void DrawFog();
};
