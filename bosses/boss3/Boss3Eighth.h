// The last attack: Petra stands still and fires volleys of bursting shells at
// the ship, rings that change with her stage (advanced by HP and time) and
// pairs of orbiting orbs. Beaten or timed out, she dies in a 241-frame slow
// motion (the only time SlowTimeCounter runs), pays the bonus for the time
// left and hands over to the ending.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3Eighth : public Boss3Attack {
public:
    Boss3Eighth(double x, double y);
    bool Move() override;
    void Draw() override;
    void Inspect(Inspector& out) const override;

    int Stage() const { return stage; }
    // The bonus for time left t without a bomb or a miss: DifficultyRate x
    // 10t, negative when t is (a kill in the last 240 frames or a time-out).
    static int64_t TimeBonus(int32_t t);
    // score plus a signed bonus; a penalty takes the score down to 0 at most
    // instead of wrapping it around.
    static uint32_t AddBonus(uint32_t score, int64_t bonus);

private:
    void AdvanceStage();
    void Volleys();
    void Rings();
    void Orbs();
    // One frame of the death sequence; false on its last frame.
    bool DeathStep();

    int32_t stage = 0;   // s: 0 to 3
    float orbGap = 0;    // G: the outer orbs' extra distance
};
VELMORA_FITS_SLOT(Boss3Eighth, kBossSlot);
