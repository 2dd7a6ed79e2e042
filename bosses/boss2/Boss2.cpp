/*
 * Common machinery of Petra's phases: body and option contact tests, the per-phase contact rule
 * that settles ship and shot hits, option placement and flight, the beam test, the random dash,
 * the drawing of backdrop, body, orbs, guides and beams, and the inspector dump of every option.
 * Each phase's Move positions the options, its Collide calls CollideBy with its rule, and its Draw
 * combines the drawing helpers.
 */
#include "bosses/boss2/Boss2.h"

#include <cmath>
#include <cstdio>

#include "bosses/boss2/Boss2Phases.h"
#include "core/Assets.h"
#include "effects/Effects.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

namespace {
const char* const kName = "Petra";

// Strict test: a distance equal to the reach is a miss.
bool Within(const CMover* other, double cx, double cy, double reach) {
    const double dx = other->x - cx, dy = other->y - cy;
    return dx * dx + dy * dy < reach * reach;
}
}  // namespace

Boss2::Boss2(double x0, double y0, PhaseId id) : CBoss(x0, y0) {
    BeginPhase(kName, Boss2Phase(id).Spec(Difficulty));
    OptionsOnBoss();
}

bool Boss2::HitTest(const CMover* other) const {
    if (!other) return false;
    // The radius is part of the boss's state although no test reads it.
    const_cast<Boss2*>(this)->radius = 30;
    const double reach = other->radius + 17;
    // Either circle counts; with a ship radius of 3 the reach is 20, so a ship 25 straight below
    // the centre touches the lower circle.
    const bool hit = Within(other, x, y + 10, reach) || Within(other, x, y - 10, reach);
    if (hit) PlaySe(SeShot2);
    return hit;
}

bool Boss2::HitTestOption(const CMover* other, int i) const {
    // An index outside 0..kOptions-1 is a miss instead of an array access.
    if (!other || i < 0 || i >= kOptions) return false;
    const bool hit = Within(other, option[i].x, option[i].y, other->radius + 12);
    if (hit) PlaySe(SeShot2);
    return hit;
}

void Boss2::CollideBy(const ContactRule& rule) {
    // Options a contact test looks at, in index order.
    auto tested = [&](int i) { return rule.inactiveToo || option[i].active; };
    // With untilInactive, only the leading run of active options counts: if options 0-2 are active
    // and 3 is not, count is 3 even when later ones are active.
    int count = rule.options;
    if (rule.untilInactive) {
        count = 0;
        while (count < rule.options && option[count].active) ++count;
    }

    CMyShip* ship = Ship();
    // The ship is tested only while its state timer is 0 and the phase's hook allows it; the body
    // and every touching option each take one armor, so several can cost several in one frame.
    if (ship && ship->stateTimer == 0 && ShipContactOpen()) {
        if (HitTest(ship)) ship->armor -= 1;
        for (int i = 0; i < count; ++i)
            if (tested(i) && HitTestOption(ship, i)) ship->armor -= 1;
    }

    ForEachShot([&](CShot* shot) {
        double crashX, crashY;
        // The body takes precedence; its crash effect is drawn 30 below the shot, while an option
        // hit puts the crash on the option.
        if (HitTest(shot)) {
            crashX = shot->x;
            crashY = shot->y + 30;
        } else {
            int hit = -1;
            // Only the first touching option in index order counts, so a shot never hits twice.
            for (int i = 0; i < count && hit < 0; ++i)
                if (tested(i) && HitTestOption(shot, i)) hit = i;
            if (hit < 0) return false;
            crashX = option[hit].x;
            crashY = option[hit].y;
        }
        // hp is recorded before the damage so AfterHit can tell whether the hit changed it; with
        // damage off the shot still scores 1 and makes a crash.
        if (rule.damage) {
            const int32_t before = hp;
            TakeDamage(ShotDamage(shot->damage));
            AfterHit(before);
        }
        if (CurrentGame) CurrentGame->score += 1;
        new CBulletCrash(crashX, crashY);
        return true;
    });
}

void Boss2::OptionsOnBoss() {
    for (Boss2Option& o : option) {
        o = Boss2Option{};
        o.x = x;
        o.y = y;
    }
}

void Boss2::CopyOptions(const Boss2& from) {
    for (int i = 0; i < kOptions; ++i) option[i] = from.option[i];
}

// Sets the position only; the angle is left as it is, so callers turn it themselves.
void Boss2::OptionAround(int i, double cx, double cy, double r) {
    const double a = Radians(option[i].angle);
    option[i].x = cx + r * std::cos(a);
    option[i].y = cy + r * std::sin(a);
}

void Boss2::OptionFly(int i) {
    const double a = Radians(option[i].angle);
    option[i].x += std::cos(a) * option[i].speed;
    option[i].y += std::sin(a) * option[i].speed;
}

// p is the distance from the line through the option along its angle, f the distance along it; f >
// 0 keeps only the ray ahead. E.g. angle 90 with the ship 15 to the side and 100 ahead gives p 15,
// f 100: a graze on a gate-0 frame. Hits are not gated and cost one armor on every frame.
void Boss2::BeamContact(int i, uint32_t gate) const {
    CMyShip* ship = Ship();
    if (!ship) return;
    const double a = Radians(option[i].angle);
    const double dx = ship->x - option[i].x, dy = ship->y - option[i].y;
    const double p = std::fabs(-std::sin(a) * dx + std::cos(a) * dy);
    const double f = std::cos(a) * dx + std::sin(a) * dy;
    if (!(p < 25 && f > 0)) return;
    if (p < 10) {
        ship->armor -= 1;
    } else if (gate == 0) {
        PlaySe(SeGraze);
        CurrentGame->score += 50;
        CurrentGame->grazeCount += 1;
    }
}

void Boss2::StandardDash(double D, double K) {
    const int tx = Random(220);
    const int ty = Random(80);
    DashTo(tx - 110, ty + 100, D, K);
}

double Boss2::AimFrom(double px, double py) {
    const CMyShip* ship = Ship();
    if (!ship) return 90;
    return Degrees(std::atan2(ship->y - py, ship->x - px));
}

void Boss2::DrawBackdrop() const {
    static ImageSlot& back = Image("graphic\\boss\\boss2\\bossback.png");
    const int sx = FieldScreenX(x), sy = FieldScreenY(y);
    // It grows from the centre over the first 50 frames.
    if (frame <= 50) {
        const int f = static_cast<int>(frame);
        DrawImageStretched(sx - f, sy - f, sx + f, sy + f, GetImage(back), 1);
    } else {
        DrawImage(sx - 50, sy - 50, GetImage(back), 1);
    }
}

void Boss2::DrawBody() const {
    static ImageSlot& open = Image("graphic\\boss\\boss2\\boss2_1.png");
    static ImageSlot& blink = Image("graphic\\boss\\boss2\\boss2_2.png");
    const int sx = FieldScreenX(x), sy = FieldScreenY(y);
    // The blink picture shows on frames 80-85 of every 86.
    DrawImage(sx - 25, sy - 33, GetImage(frame % 86 >= 80 ? blink : open), 1);
}

void Boss2::DrawOptions(int count, bool activeOnly) const {
    static ImageSlot* const orbs[5] = {
        &Image("graphic\\boss\\boss2\\boss2opt_1.png"), &Image("graphic\\boss\\boss2\\boss2opt_2.png"),
        &Image("graphic\\boss\\boss2\\boss2opt_3.png"), &Image("graphic\\boss\\boss2\\boss2opt_4.png"),
        &Image("graphic\\boss\\boss2\\boss2opt_5.png")};
    // (frame % 10) / 2 runs 0..4, so each of the five pictures shows for two frames; every option
    // uses the same picture.
    const int img = GetImage(*orbs[(frame % 10) / 2]);
    for (int i = 0; i < count; ++i) {
        if (activeOnly && !option[i].active) continue;
        DrawImage(FieldScreenX(option[i].x) - 16, FieldScreenY(option[i].y) - 16, img, 1);
    }
}

void Boss2::DrawGuide(int i, int length) const {
    const int ox = FieldScreenX(option[i].x), oy = FieldScreenY(option[i].y);
    const double a = Radians(option[i].angle);
    DrawLine(ox, oy, static_cast<int>(ox + length * std::cos(a)), static_cast<int>(oy + length * std::sin(a)),
             GetColor(220, 220, 255), 1);
}

void Boss2::DrawBeam(int i) const {
    static ImageSlot& laser = Image("graphic\\boss\\boss2\\laser_1.png");
    const int ox = FieldScreenX(option[i].x), oy = FieldScreenY(option[i].y);
    // The beam picture is turned by angle - 90 about a pivot 10 across its top edge.
    DrawImageRotatedPivot(ox, oy, 10, 0, 1.0, Radians(option[i].angle - 90), GetImage(laser), 1);
}

void Boss2::Inspect(Inspector& out) const {
    CBoss::Inspect(out);
    char name[32];
    for (int i = 0; i < kOptions; ++i) {
        const Boss2Option& o = option[i];
        auto field = [&](const char* f) {
            // Field names take the form "option3.x"; the same buffer is rewritten for each field.
            std::snprintf(name, sizeof name, "option%d.%s", i, f);
            return name;
        };
        out.Real(field("x"), o.x);
        out.Real(field("y"), o.y);
        out.Real(field("speed"), o.speed);
        out.Real(field("accel"), o.accel);
        out.Real(field("angle"), o.angle);
        out.Real(field("shotAngle"), o.shotAngle);
        out.Int(field("active"), o.active);
    }
}
