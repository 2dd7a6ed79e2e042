// The third boss's bullet family. Every class has its own Move but they end
// alike: while the boss's phase goes on a bullet lives by the field and the
// ship; once the boss moves on to a transition it turns into a 10-point score
// item. Several classes answer the player's shots.
//
// Classes that hold their angle in radians say so; the others use degrees
// like CBullet.
#pragma once

#include "bullets/CBullet.h"
#include "player/CShot.h"

// The plain family bullet: CBullet's motion with the family's ending.
class CBBullet : public CBullet {
public:
    using CBullet::CBullet;
    bool Move() override;
};
VELMORA_FITS_SLOT(CBBullet, kBulletSlot);

// ---- Shared rules of the family ----

enum class BBField { Normal, Wide };

// The phase tests: an attack phase of the boss (as the phase tables say), or
// exactly one.
bool BBAttackGoesOn();
bool BBPhaseIs(int id);

// The family's ending. shipFirst: a touch costs the ship one armor and
// removes the bullet before anything else (a piercing bullet stays). Then,
// while the phase goes on, the field test and the ship contact; otherwise a
// score item worth 10 and the bullet is removed.
bool BBEnding(CBullet& b, bool phaseGoesOn, BBField field, bool shipFirst, bool piercing = false);

// Direction from the bullet to the ship plus pi (away from her), in radians;
// without a ship, pi.
double BBAwayFromShip(const CBullet& b);

// Shot answer of the orbs: each touching shot releases a fast shard away from
// the ship (spread and speed from two draws), sparks where it struck and is
// destroyed; the bullet itself is not harmed.
struct ShardSpread {
    double spread;      // degrees across the whole fan
    double speedSpan;   // speed = s x speedSpan / 1000 + speedBase
    double speedBase;
};
void BBAnswerShots(CBullet& b, const ShardSpread& shard);

// Calls f(shot) for every player shot in list order; a shot for which f
// returns true is destroyed.
template <class F>
void BBEachShot(F&& f) {
    if (!ShotPool) return;
    TaskNode* end = ShotPool->ActiveTask;
    for (TaskNode* n = end->next; n != end;) {
        TaskNode* next = n->next;
        CShot* shot = static_cast<CShot*>(static_cast<CTask*>(n));
        if (f(shot)) delete shot;
        n = next;
    }
}

// One step of `speed` along a radian angle.
void BBStepRad(CBullet& b, double angle, double speed);
