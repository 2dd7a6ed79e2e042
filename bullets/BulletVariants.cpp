/*
 * Gives four CBullet subclasses their own motion, each replacing Move and keeping the base's
 * radius, drawing and contact helpers. CBullet_g relies on the base step, then replaces itself
 * with a new base bullet. The other three step themselves through the `trig` memo, test the ship
 * first with HitsShip, and then apply the field and contact test. CBullet_q changes its kind at
 * each bounce and, once the timeline has resumed, becomes a score item.
 */
#include "bullets/BulletVariants.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

namespace {
// Field edges the mid-boss's bullets bounce off.
constexpr double kLeftWall = -210, kRightWall = 210, kFloor = 480, kTop = 0;
}  // namespace

// ---- CBullet_g ---------------------------------------------------------------

CBullet_g::CBullet_g(double x0, double y0, double a, double av, double s, double acc)
    : CBullet(13, 0, 1, x0, y0, a, av, s, acc) {}

bool CBullet_g::Move() {
    // The base Move already tested the ship; the mine tests it once more.
    CBullet::Move();
    // The base step also returned a keep-or-remove result, which is ignored here.
    if (age < 50) return !IsOutsideField(radius + 20) && CheckShipContact();
    PlaySe(SeKin1);
    // The new bullet aims at the point (0, 240). A mine at (100, 240) gives 180 degrees.
    const double heading = Degrees(std::atan2(240 - y, 0 - x));
    // The sound form with sound 0 is silent. Speed 0 with accel 0.01 makes it start from rest.
    new CBullet(103, 0, 1, x, y, heading, 0, 0, 0.01);
    return false;
}

// ---- CBullet_n ---------------------------------------------------------------

CBullet_n::CBullet_n(double x0, double y0, double a, double av, double s, double acc)
    : CBullet(33, 0, x0, y0, a, av, s, acc) {}

bool CBullet_n::Move() {
    age += 1;
    if (age == 1) PlaySe(SeShot3);
    if (speed > 0 && age < 90) speed += accel;
    // A negative `accel` brings the speed down until age 90, and this clamp stops it at 0.
    if (speed <= 0) speed = 0;   // it coasts to a stop, never backwards
    if (age == 90) {
        PlaySe(SeKin2);
        // Without a ship the bullet keeps its old heading.
        if (const CMyShip* ship = CurrentGame->ship) angle = std::atan2(ship->y - y, ship->x - x);
        // Difficulty 2 gives speed 6, 1 gives 5, and any other value gives 4.
        speed = Difficulty == 2 ? 6 : Difficulty == 1 ? 5 : 4;
    }
    const SinCosMemo::Pair t = trig.Of(angle);
    x += t.cos * speed;
    y += t.sin * speed;
    // A hit removes the bullet before any field test.
    if (HitsShip()) return false;
    return !IsOutsideWideField(radius + 20) && CheckShipContact();
}

// ---- CBullet_q ---------------------------------------------------------------

CBullet_q::CBullet_q(double x0, double y0, double a, double av, double s, double acc, int v)
    : CBullet(103, v, x0, y0, a, av, s, acc) {}

bool CBullet_q::Move() {
    age += 1;
    if (age == 1) PlaySe(SeKin2);
    const SinCosMemo::Pair t = trig.Of(angle * kDegree);
    x += t.cos * speed;
    y += t.sin * speed;

    if (kind == 103) {
        // First flight: a side wall turns it downwards.
        if (90 < angle && angle < 180 && x < kLeftWall) {
            kind = 104, x = kLeftWall, angle -= 100;
        } else if (180 < angle && angle < 270 && x < kLeftWall) {
            kind = 104, x = kLeftWall, angle -= 130;
        } else if (0 < angle && angle < 90 && x > kRightWall) {
            kind = 104, x = kRightWall, angle += 100;
        } else if (-270 < angle && angle < 0 && x > kRightWall) {
            kind = 104, x = kRightWall, angle += 130;
        }
    } else if (kind == 104) {
        // The floor sends it back up, slower.
        if (y > kFloor) {
            kind = 105, y = kFloor, speed = 1.5;
            // A heading of 110 becomes 240 (up and left) and 70 becomes -60 (up and right).
            angle += angle > 90 ? 130 : -130;
        }
    } else if (kind == 105) {
        if (y < kTop && variant < 100) {
            // Re-enters from the top and drifts down again, except the later
            // volleys of a burst on H and EX.
            if (variant == 1) PlaySe(SeYubi);
            y = kTop;
            speed = 0.1;
            // If Random(80) returns 0..79, the new heading is 40..119 degrees, which points down
            // into the field.
            angle = Random(80) + 40;
            accel = 0.05;
            // On Difficulty 2, variants above 6 are removed here; on Difficulty 1, variants above
            // 5; on other difficulties every variant re-enters.
            if ((Difficulty == 2 && variant > 6) || (Difficulty == 1 && variant > 5)) return false;
            // Adding 100 marks the single re-entry, so a later pass over the top edge does not
            // repeat it.
            variant += 100;
        } else if (variant >= 100) {
            // After re-entry the bullet speeds up by 0.05 per frame to a cap of 2.5.
            if (speed < 2.5) speed += accel;
            if (speed >= 2.5) speed = 2.5;
        }
    }

    if (HitsShip()) return false;
    if (TimelineResumeFrame != 0) return !IsOutsideField(radius + 20) && CheckShipContact();
    // The mid-boss is gone: every one of its bullets becomes a small score item.
    new CScoreItem(x, y, kCancelledBulletWorth);
    return false;
}

// ---- CBullet_r ---------------------------------------------------------------

CBullet_r::CBullet_r(double x0, double y0, double a, double av, double s, double acc, int k, int v)
    : CBullet(k, v, x0, y0, a, av, s, acc) {}

double CBullet_r::SpeedFloor(int v) {
    static constexpr double kFast[3] = {2, 2.5, 3};    // variants 0 and 1, by difficulty
    static constexpr double kSlow[3] = {1.2, 1.5, 1.5};  // variant 2
    // Difficulty values outside 0..2 use the first column.
    const int d = Difficulty >= 0 && Difficulty <= 2 ? Difficulty : 0;
    if (v == 0 || v == 1) return kFast[d];
    if (v == 2) return kSlow[d];
    return 0;
}

bool CBullet_r::Move() {
    age += 1;
    const SinCosMemo::Pair t = trig.Of(angle * kDegree);
    x += t.cos * speed;
    y += t.sin * speed;
    if (variant >= 0 && variant <= 2) {
        const double floor = SpeedFloor(variant);
        // The floor applies only while speed is above it. Speed 2.6 with accel -0.2 and floor 2.5
        // lands at 2.4 and is raised to 2.5; a bullet starting at or below its floor keeps its
        // speed.
        if (speed > floor) {
            speed += accel;
            if (speed < floor) speed = floor;
        }
    }
    if (HitsShip()) return false;
    return !IsOutsideField(radius + 20) && CheckShipContact();
}
