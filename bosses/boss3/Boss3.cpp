/*
 * Shared parts of the final boss's phases. Boss3 holds the body, its contact tests and a hit flash
 * that Flashed starts and AdvanceFlash winds down. ShotHits serves both AbsorbShots in the
 * interludes and Boss3Attack::Collide, and StrikeDrop places the spark. Boss3Attack adds damage,
 * the end of an attack, the dash rule and the magic circle behind the body.
 */
#include "bosses/boss3/Boss3.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss3/Boss3Chain.h"
#include "bosses/boss3/Boss3Phases.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/CBossEffect.h"
#include "effects/Effects.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

namespace {
const char* const kName = "Petra2";

ImageSlot& BodyImage(bool blinking) {
    static ImageSlot& open = Image("graphic\\boss\\boss3\\boss3_1.png");
    static ImageSlot& blink = Image("graphic\\boss\\boss3\\boss3_2.png");
    return blinking ? blink : open;
}
}  // namespace

Boss3::Boss3(double x0, double y0, PhaseId id) : CBoss(x0, y0) {
    radius = 25.0;
    BeginPhase(kName, Boss3Phase(id).Spec(Difficulty));
}

bool Boss3::HitTest(const CMover* other) const {
    if (!other) return false;
    const double dx = other->x - x, dy = other->y - y;
    return std::sqrt(dx * dx + dy * dy) < other->radius + 25;
}

bool Boss3::ShotHits(const CMover* shot) const {
    // The wide circle applies only in an attack phase after frame 45. A shot of radius 3 at 40 to
    // the side then hits with reach 53, but misses before that with reach 28.
    const bool opened = CurrentGame && IsAttack(static_cast<PhaseId>(CurrentGame->bossPhaseId)) && frame > 45;
    const double m = shot->radius + (opened ? 50 : 25);
    const double dx = shot->x - x, dy = shot->y - y;
    if (!(m * m > dx * dx + dy * dy)) return false;
    if (SlowTimeCounter == 0) PlaySe(SeShot2);
    return true;
}

double Boss3::StrikeDrop(double e, double dx) {
    // Early in an attack the reach e can be narrower than the hit test, so
    // the radicand can be negative there.
    return std::sqrt(std::max(0.0, e * e - dx * dx));
}

// The flash runs 1, then 2, then 0. Flashed only starts it from 0, so hits while it runs do not
// extend it.
void Boss3::AdvanceFlash() {
    if (flash == 1) flash = 2;
    else if (flash != 0) flash = 0;
}

void Boss3::AbsorbShots(int points, bool flashes) {
    ForEachShot([&](CShot* shot) {
        if (!ShotHits(shot)) return false;
        CurrentGame->score += points;
        // The spark sits at the shot's x, below the centre where a reach of radius + 25 meets the
        // circle.
        new CBulletCrash(shot->x, y + StrikeDrop(shot->radius + 25, x - shot->x));
        if (flashes) Flashed();
        return true;
    });
}

int Boss3::ScreenX() const { return FieldScreenX(x); }
int Boss3::ScreenY() const { return FieldScreenY(y); }

void Boss3::DrawBody(bool blink, bool flashes) const {
    ImageSlot& img = BodyImage(blink && frame % 86 >= 80);
    const int sx = ScreenX(), sy = ScreenY();
    DrawImage(sx - 25, sy - 25, GetImage(img), 1);
    // A second, additive draw of the same image brightens the body while the flash is set.
    if (flashes && flash > 0) {
        SetBlendMode(BlendAdd, 255);
        DrawImage(sx - 25, sy - 25, GetImage(img), 1);
        SetBlendMode(BlendNone, 255);
    }
}

void Boss3::Inspect(Inspector& out) const {
    CBoss::Inspect(out);
    out.Int("flash", flash);
}

// ---- Boss3Attack ----

void Boss3Attack::Collide() {
    ForEachShot([&](CShot* shot) {
        if (!ShotHits(shot)) return false;
        TakeDamage(shot->damage);
        CurrentGame->score += 1;
        Flashed();
        // The point where the shot meets the lower edge of the boss's circle.
        const double e = frame > 24 ? shot->radius + 50 : frame + 25.0;
        new CBulletCrash(shot->x, y + StrikeDrop(e, x - shot->x));
        return true;
    });
    TouchShip();
}

bool Boss3Attack::GoOnOrEnd() {
    // Contacts come before the end test. Once the attack is over, a bonus chosen by Difficulty is
    // paid, then the successor is started and a burst effect appears at the boss.
    if (AttackGoesOn(AttackOrder::CollideThenTest)) return true;
    EndAttack(Boss3Phase(Id()).Bonus(Difficulty), false);
    Boss3NextPhase(Id(), *this);
    new CBossEffect(3, static_cast<int>(frame), x, y);
    return false;
}

void Boss3Attack::Dashes(const DashTiming& t) {
    const uint32_t c = frame % t.cycle;
    if (c < t.start) return;
    if (c == t.start || c == t.start + t.every || c == t.start + 2 * t.every) {
        double tx;
        // The first two targets fall within 110 either side of the centre. The third lands near
        // the ship and is pulled back just inside ±170 if it falls beyond.
        if (c != t.start + 2 * t.every) {
            tx = Random(220) - 110;
        } else {
            tx = ShipX() - 20 + Random(200) / 20.0;
            if (tx > 170) tx = 170 - Random(100) / 10.0;
            if (tx < -170) tx = Random(100) / 10.0 - 170;
        }
        const double ty = Random(80) + 100;
        const double dx = tx - x, dy = ty - y;
        const double d = std::sqrt(dx * dx + dy * dy);
        // Speed falls linearly: a distance of 120 with speedDiv 20 and accelDiv 400 starts at 6
        // and loses 0.3 a frame, reaching 0 after 20 frames.
        speed = d / t.speedDiv;
        accel = -d / t.accelDiv;
        heading = std::atan2(dy, dx) * 180 / kPi;
    }
    // Slides run on frames 1..frames after each multiple of `every` on the global frame, and move
    // x only, by the heading's horizontal share.
    const uint32_t m = frame % t.every;
    if (m >= 1 && m <= t.frames) {
        x += std::cos(heading * kDegree) * speed;
        speed += accel;
    }
}

double Boss3Attack::ShipX() const { return Ship() ? Ship()->x : x; }
double Boss3Attack::ShipY() const { return Ship() ? Ship()->y : y; }

void Boss3Attack::Draw() {
    static ImageSlot& light = Image("graphic\\boss\\boss2\\light2.png");
    static ImageSlot& outer = Image("graphic\\boss\\boss3\\magicsquare2-1.png");
    static ImageSlot& inner = Image("graphic\\boss\\boss3\\magicsquare1-1.png");
    SetFilterMode(1);
    // The effect is spawned once, at frame 1, and not during redraw-only passes.
    if (frame == 1 && !FieldRedrawOnly) new CBossEffect(5, 0, x, y);
    const int cx = ScreenX(), cy = ScreenY() + 10;
    const int f = static_cast<int>(frame);
    const int g = f % 360;
    // For the first 45 frames the lights fade from alpha 180 to 4 while all three layers scale up
    // with the frame. After that the circle pulses between scale 1.05 and 1.35.
    if (f <= 44) {
        // The circle opens.
        SetBlendMode(BlendAdd, 180 - 4 * f);
        for (int i = 0; i < 6; ++i)
            DrawImageRotated(cx, cy, 0.037778 * f, (15 * i - 6 * g) * kDegree, GetImage(light), 1);
        SetBlendMode(BlendNone, 255);
        DrawImageRotated(cx, cy, 0.026667 * f, -g * kDegree, GetImage(outer), 1);
        DrawImageRotated(cx, cy, 0.026667 * f, 2 * g * kDegree, GetImage(inner), 1);
    } else {
        const double s = 0.15 * static_cast<float>(std::cos(2 * g * kDegree)) + 1.2;
        DrawImageRotated(cx, cy, s, -g * kDegree, GetImage(outer), 1);
        DrawImageRotated(cx, cy, s, 2 * g * kDegree, GetImage(inner), 1);
    }
    SetFilterMode(0);
    DrawBody();
    PublishBarAndTimer();
}
