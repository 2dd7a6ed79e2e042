/*
 * Defines the run globals and the difficulty's score rate.
 */
#include "run/GameState.h"

#include <algorithm>

int Difficulty = 0;
int TimelineResumeFrame = 0;
int PlaybackSlot = 0;
int SlowTimeCounter = 0;
uint8_t BombUsedFlag = 0;
uint8_t MissFlag = 0;
bool SimInvincible = false;
bool FieldRedrawOnly = false;

GameState* CurrentGame = nullptr;

double DifficultyRate() {
    static const double rates[3] = {1.5, 2.25, 3.0};
    // Difficulty is clamped first: 5 gives EX's 3.0, -1 gives 1.5.
    return rates[std::clamp(Difficulty, 0, 2)];
}
