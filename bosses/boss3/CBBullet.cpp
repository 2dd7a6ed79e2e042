/*
 * Holds the shared rules of the third boss's bullets. Family classes end each Move with BBEnding,
 * which checks the field and ship contact while the phase goes on, and otherwise leaves a score
 * item and removes the bullet. BBAnswerShots, used by orbs, turns each touching player shot into a
 * shard and a crash spark. BBStepRad moves a bullet one step along a radian angle through its
 * memoised sine and cosine.
 */
#include "bosses/boss3/CBBullet.h"

#include <algorithm>
#include <cmath>

#include "bosses/PhaseTable.h"
#include "bosses/boss3/CBBullet1.h"
#include "core/Angles.h"
#include "effects/Effects.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

bool CBBullet::Move() {
    CBullet::Move();   // motion, fire sound, slow time; its verdict is replaced below
    // The plain bullet uses the wide field and no ship-first test.
    return BBEnding(*this, BBAttackGoesOn(), BBField::Wide, false);
}

bool BBAttackGoesOn() {
    // With no current game this is false, so bullets end as score items.
    return CurrentGame && IsAttack(static_cast<PhaseId>(CurrentGame->bossPhaseId));
}

bool BBPhaseIs(int id) { return CurrentGame && CurrentGame->bossPhaseId == id; }

bool BBEnding(CBullet& b, bool phaseGoesOn, BBField field, bool shipFirst, bool piercing) {
    // A touch here removes the bullet before the phase test, so it leaves no score item. Piercing
    // bullets skip this step.
    if (shipFirst && b.HitsShip() && !piercing) return false;
    if (phaseGoesOn) {
        // A bullet of radius 3 is removed once it is 23 units outside the field.
        const double margin = b.radius + 20;
        const bool outside = field == BBField::Wide ? b.IsOutsideWideField(margin) : b.IsOutsideField(margin);
        const bool alive = piercing ? b.CheckShipContactPiercing() : b.CheckShipContact();
        return !outside && alive;
    }
    new CScoreItem(b.x, b.y, kCancelledBulletWorth);   // skipped when the item pool is full
    return false;
}

double BBAwayFromShip(const CBullet& b) {
    const CMyShip* ship = CurrentGame ? CurrentGame->ship : nullptr;
    if (!ship) return kPi;
    return std::atan2(ship->y - b.y, ship->x - b.x) + kPi;
}

void BBAnswerShots(CBullet& b, const ShardSpread& shard) {
    BBEachShot([&](CShot* shot) {
        if (!b.HitTest(shot)) return false;
        const int p = Random(1000);
        const int s = Random(1000);
        // The draw p from 0 to 999 spans the fan around zero. With spread 300, p = 0 gives -150
        // degrees and p = 500 gives 0.
        const double spread = (p * shard.spread / 1000 - shard.spread / 2) * kPi / 180;
        // With speedSpan 2 and speedBase 9, the speed runs from 9 up to just under 11.
        const double speed = s * shard.speedSpan / 1000 + shard.speedBase;
        // The shard's kind alternates between 53 and 52 by the bullet's age parity.
        new CBBullet_1d(b.age % 2 == 0 ? 53 : 52, b.x, b.y, BBAwayFromShip(b) + spread, 0, speed, 0);
        // Where the shot meets the lower edge of the bullet; the radicand is
        // kept from going negative so no NaN position reaches a draw.
        const double e = shot->radius + 15, dx = shot->x - b.x;
        new CBulletCrash(shot->x, b.y + std::sqrt(std::max(0.0, e * e - dx * dx)));
        return true;
    });
}

void BBStepRad(CBullet& b, double angle, double speed) {
    const SinCosMemo::Pair t = b.trig.Of(angle);
    b.x += t.cos * speed;
    b.y += t.sin * speed;
}
