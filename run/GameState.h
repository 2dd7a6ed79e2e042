// The run record: what one run of the game keeps, and what every playfield
// object reads and writes through CurrentGame (the score, the ship, the phase
// id, the shake, the boss's HUD values). The game scene is this record plus
// the frame order, the screens and the replay; objects never need the scene.
#pragma once

#include <cstdint>
#include <vector>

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
    // Negative modes are dialogue steps.
};

// The first step (mode) of each conversation. Steps are replay data: the
// mode is part of the state hash, so these never change.
enum ConversationStart : int32_t {
    TalkOpening = -150,     // the heroine's opening monologue
    TalkMeeting = -250,     // meeting Petra, before the second boss
    TalkEscape = -350,      // Petra escapes into the fog
    TalkBeyondFog = -450,   // meeting her beyond it, before the last boss
    TalkEnding = -550,      // the ending
};

// Run globals (part of the run record, kept outside it as the replays expect).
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

class GameState {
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
    // Menu presses made while a cursor glided, acted on when it rests. Only
    // the unrecorded menus use it; it is no part of the run.
    int32_t menuKept = 0;
    int32_t bossHpMax = -1, bossHp = -1;
    int32_t bossTimeLeft = -1, bossTimeLimit = -1;
    std::vector<int32_t> seedLog;
    std::vector<int32_t> inputLog;
};

// The record of the run being played, or nullptr outside a run.
extern GameState* CurrentGame;

// The score multiplier of the difficulty: 1.5, 2.25 or 3.0.
double DifficultyRate();
