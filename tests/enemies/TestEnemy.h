// A minimal enemy for the tests: the shared Move ending of every enemy class
// (flash step, CheckHits, field test) and the death drop of a chosen class.
#pragma once

#include "core/Task.h"
#include "enemies/CEnemy.h"
#include "run/Pools.h"

namespace enemies_test {

class CTestEnemy : public CEnemy {
public:
    EnemyClass cls;

    CTestEnemy(EnemyClass c, double x, double y) : CEnemy(0, x, y, EnemyHp(c)), cls(c) {}
    ~CTestEnemy() override { DeathDrop(cls); }

    bool Move() override {
        frame += 1;
        StepHitFlash();
        return !(CheckHits() || IsOutsideField(40));
    }
    void Draw() override {}
    bool HitTest(const CMover* o) const override { return ContactTest(o, DropSpecOf(cls).contactReach); }
};

}  // namespace enemies_test
