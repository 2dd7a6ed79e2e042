// Base of the stage enemies: fields, damage by shots and by ramming the ship,
// the two contact shapes, the hit flash and the death drop of items and burst.
// The per-class figures (hp, drop rings, burst) are data in EnemyDrops.h.
#pragma once

#include <cstdint>

#include "core/Task.h"
#include "enemies/EnemyDrops.h"
#include "run/Pools.h"

class CEnemy : public CMover {
    VELMORA_TASK_FAMILY(EnemyPool)
public:
    unsigned int frame = 0;   // frames lived; 1 during the first Move
    int state = 0;            // class-specific (random delay, base angle, pose)
    int hp = 0;
    int pattern = 0;          // variant chosen by the creator
    int hitFlash = 0;         // 1 during the frame a shot hit

    CEnemy(int pattern, double x, double y, int hp);
    CEnemy(double x, double y, int hp) : CEnemy(0, x, y, hp) {}
    // Each class's destructor runs its death drop (DeathDrop) first.
    ~CEnemy() override = default;

    void Inspect(Inspector& out) const override;
    // Every class uses one of the two shapes below.
    bool HitTest(const CMover* o) const override = 0;

    // Ramming the ship (costs it one armor) or shots bringing hp to 0: true
    // when the enemy dies this frame. Every touching shot scores 10 and is
    // consumed.
    bool CheckHits();
    // The explosion heard when the enemy dies by shots or ramming: each size
    // has its own weight (small by default, medium classes and the mid-boss
    // override it). Sound only; nothing of the game depends on it.
    virtual int DeathSe() const;

    // The two contact shapes: contact when (o.radius + R)^2 > d^2, strict.
    bool HitTestSmall(const CMover* o) const { return ContactTest(o, 20); }
    bool HitTestMedium(const CMover* o) const { return ContactTest(o, 30); }
    bool ContactTest(const CMover* o, double reach) const;

    // Start of Move for classes that flash: the flash lasts one frame.
    void StepHitFlash() {
        if (hitFlash != 0 && ++hitFlash == 2) hitFlash = 0;
    }
    // The 0-1-2-3-4-3-2-1 sprite cycle, one cel per 6 frames.
    int CelIndex() const {
        int n = static_cast<int>((frame / 6) % 8);
        return n <= 4 ? n : 8 - n;
    }
    int ScreenX() const;
    int ScreenY() const;

    // The death drop of a class (standard rings, or the mid-boss's rings):
    // items and burst only while the enemy is inside the class's drop box.
    void DeathDrop(EnemyClass c);
    // One ring of N score/power pairs around the enemy, then nothing else.
    void DropPairs(const EnemyDropSpec& spec, int n, const ::DropRing& ring) const;
    // The burst effect of a death (one Random draw when the effect is made).
    void DropBurst(int kind) const;
};
VELMORA_FITS_SLOT(CEnemy, kEnemySlot);
