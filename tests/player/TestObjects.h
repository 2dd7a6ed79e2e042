// Minimal stand-ins for the pooled families the player's weapons and the
// bullets act on, so the tests do not depend on any real enemy or boss.
#pragma once

#include "bosses/CBoss.h"
#include "effects/CEffect.h"
#include "enemies/CEnemy.h"

// Counts destructor runs, so a test sees that removal went through the pool.
inline int DummyEnemiesDestroyed = 0;

class DummyEnemy : public CEnemy {
public:
    DummyEnemy(double x, double y, int hp) : CEnemy(x, y, hp) {}
    ~DummyEnemy() override { ++DummyEnemiesDestroyed; }
    bool Move() override { return true; }
    void Draw() override {}
    bool HitTest(const CMover* o) const override { return HitTestSmall(o); }
};

class DummyBoss : public CBoss {
public:
    DummyBoss(double x, double y, int hp) : CBoss(x, y) { this->hp = hp; }
    bool Move() override { return true; }
    void Draw() override {}
    bool HitTest(const CMover*) const override { return false; }
    bool HitTestOption(const CMover*, int) const override { return false; }
    void Collide() override {}
};

// Occupies an effect slot forever.
class DummyEffect : public CEffect {
public:
    DummyEffect() : CEffect(0, 0) {}
    bool Move() override { return true; }
};

inline void FillEffectPool() {
    while (new DummyEffect()) {}
}
