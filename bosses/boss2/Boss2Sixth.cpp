/*
 * Holds the difficulty table and runs the sixth attack's frame loop, together with its first and
 * third movements and the drawing. Play ticks the boss, hands the frame to the current movement's
 * step machine, and then asks AttackGoesOn whether to carry on or pay the bonus and move to the
 * next phase. The movements share `script`, `stepStart` and the options array. Movement 0 hands
 * over to 1 at its step 5, and movement 2 hands over to 3 through StartMovement, which does not
 * restart the step clock.
 */
#include "bosses/boss2/Boss2Sixth.h"

#include <algorithm>
#include <cmath>

#include "bosses/boss2/Boss2Chain.h"
#include "bosses/boss2/Boss2Phases.h"
#include "bosses/boss2/Boss2SixthNumbers.h"
#include "bosses/boss2/CBoss2Bullet.h"
#include "bosses/boss2/CBoss2SixthBullets.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

// clang-format off
const SixthNumbers kSixth[3] = {
    // w0  corner fan                       speed  w1  widen  w2  descent endW
    {  40, 30, {-40, -20, 0, 20, 40},       1.0,   40, 0.2,   60, 230,    40,
    // drop speed launch wait low11  spiral ring turn  pair     speed aim       speed fan     speed turn lob
       20,  0.3,  4,     120, 0.3,   35,    5,   26.1, 60, 18,  0.9,  200, 16,  4,    20, 15, 1.5,  5.8, 1500},
    {  40, 22, {-40, -20, 0, 20, 40},       1.3,   40, 0.15,  55, 220,    55,
       12,  0.4,  5,     90,  0.3,   25,    6,   24.3, 50, 12,  1.0,  150, 32,  5,    15, 7,  1.7,  7.8, 1750},
    {  50, 14, {-36, -18, 0, 18, 36},       1.2,   50, 0,     50, 210,    50,
       10,  0.5,  6,     70,  0.25,  20,    6,   22.7, 40, 10,  1.1,  120, 32,  6,    10, 5,  1.9,  9.8, 1000},
};
// clang-format on

namespace {
// The corners the guns of movement 0 take, in firing order.
constexpr double kCorner[4][2] = {{-210, 0}, {210, 0}, {210, 480}, {-210, 480}};
// Signed speeds along their edges when the runners of movement 1 set off.
constexpr double kRunnerSpeed[4] = {1.5, 1.7, -1.9, -2.1};
}  // namespace

Boss2Sixth::Boss2Sixth(double x0, double y0) : Boss2(x0, y0, kBoss2Sixth) { script = 0; }

// Movement and step are masked to 8 bits and the seed is cut to 16 bits through uint16_t, so a
// negative seed keeps its low bits and Seed() reads it back signed. For example, movement 3, step
// 9 and seed -1 pack to 0xFFFF0903.
void Boss2Sixth::SetScript(int movement, int step, int seed) {
    const uint32_t word = (static_cast<uint32_t>(movement) & 0xFF) | ((static_cast<uint32_t>(step) & 0xFF) << 8) |
                          (static_cast<uint32_t>(static_cast<uint16_t>(seed)) << 16);
    script = static_cast<int32_t>(word);
}

void Boss2Sixth::GoToStep(int step) {
    SetScript(Movement(), step, Seed());
    stepStart = frame;
}

void Boss2Sixth::Flankers(double w) {
    option[8].x = x + w;
    option[8].y = y;
    option[9].x = x - w;
    option[9].y = y;
}

// The limits grow with timeLeft. At timeLeft 6000 they are 4*6000/6+500 = 4500 and 9*6000/6+500 =
// 9500. An hp of 4000 takes plain damage, 9000 takes double and 20000 takes triple.
int32_t Boss2Sixth::ShotDamage(int32_t damage) const {
    const int32_t t = timeLeft;
    if (hp < 4 * t / 6 + 500) return damage;
    if (hp < 9 * t / 6 + 500) return 2 * damage;
    return 3 * damage;
}

// `level` indexes kSixth directly, so it must be 0, 1 or 2. Any movement number above 2 runs the
// fortress.
bool Boss2Sixth::Play(int level) {
    Tick();
    const SixthNumbers& n = kSixth[level];
    switch (Movement()) {
        case 0: CornerGuns(n); break;
        case 1: EdgesAndBeams(level, n); break;
        case 2: Launches(level, n); break;
        default: Fortress(level, n); break;
    }
    if (AttackGoesOn(AttackOrder::TestThenCollide)) return true;
    // Paid whatever happened, also when the time ran out.
    EndAttack(Boss2Phase(kBoss2Sixth).Bonus(level));
    Boss2NextPhase(kBoss2Sixth, *this);
    return false;
}

// ---- Movement 0: corner guns ----

void Boss2Sixth::CornerGuns(const SixthNumbers& n) {
    Flankers(n.w0);
    // In each 150-frame cycle, frames 0-19 leave her standing, frame 20 picks a new target and
    // starts the dash, and later frames carry the dash on.
    const uint32_t r = frame % 150;
    if (r > 20) {
        DashFrame();
    } else if (r == 20) {
        const int tx = Random(300);
        const int ty = Random(60);
        DashTo(tx - 150, ty + 70, 65, 130);
    }
    // This is read once, so a GoToStep inside a case does not change the elapsed count for the
    // rest of this frame.
    const uint32_t e = Elapsed();
    switch (Step()) {
        case 0:
            for (int i = 0; i < 4; ++i) {
                Boss2Option& o = option[i];
                o.x = x;
                o.y = y;
                o.active = 1;
                const double dx = kCorner[i][0] - x, dy = kCorner[i][1] - y;
                // The speed is a thirtieth of the distance, so each option reaches its corner in
                // about 30 frames, and step 1 then snaps it exactly into place. From (0, 120) to
                // (-210, 0) the distance is about 241.9, which gives a speed of about 8.06.
                o.speed = std::sqrt(dx * dx + dy * dy) / 30;
                o.angle = HeadingTo(kCorner[i][0], kCorner[i][1]);
            }
            option[8].active = option[9].active = 1;
            option[8].angle = 0;
            option[9].angle = 180;
            GoToStep(1);
            break;
        case 1:
            for (int i = 0; i < 4; ++i) OptionFly(i);
            if (e == 30) {
                for (int i = 0; i < 4; ++i) {
                    option[i].x = kCorner[i][0];
                    option[i].y = kCorner[i][1];
                }
                GoToStep(9);
            }
            break;
        case 9:
            if (frame % n.cornerEvery == 0) {
                // One corner fires each cornerEvery frames and cycles 0 to 3 in kCorner order.
                // With N's 30, frame 90 gives k = 3, the corner at (-210, 480). The fan is centred
                // on 90*k + 40 degrees plus r / 100.
                const int k = static_cast<int>((frame / n.cornerEvery) % 4);
                const int r = Random(1000);
                for (double a : n.fan) {
                    PlaySe(SeShot3);
                    new CBoss2Bullet(option[k].x, option[k].y, a + 90 * k + r / 100.0 + 40, 0, n.cornerSpeed, 0,
                                     kBoss2Sixth, 10 + k);
                }
            }
            // The time limit is 6000, so this ends the guns after 900 frames, or earlier once 15%
            // of hpMax is gone.
            if (timeLeft <= 5100 || hp <= 0.85 * hpMax) GoToStep(5);
            break;
        case 5:
            if (e >= 60) {
                // Options 4-7 are switched on here and placed by MirrorRunners, so they stand on
                // the edges before the first EdgeRunners frame of movement 1.
                StartMovement(1, 1);
                for (int i = 0; i < 8; ++i) option[i].active = 1;
                for (int i = 0; i < 4; ++i) option[i].speed = kRunnerSpeed[i];
                MirrorRunners();
            }
            break;
        default: break;
    }
}

// ---- Movement 2: launched options ----

// Each live option among 0-7 flies until it leaves the box, and drops a slow
// bullet to its side every so many frames. True when none was live.
bool Boss2Sixth::Flight(const SixthNumbers& n) {
    bool none = true;
    for (int i = 0; i < 8; ++i) {
        Boss2Option& o = option[i];
        if (!o.active) continue;
        none = false;
        OptionFly(i);
        // The box reaches 40 beyond the side edges and 50 beyond the top and bottom. An option
        // that leaves it is freed for LaunchPair.
        if (o.x < -250 || o.x > 250 || o.y > 530 || o.y < -50) o.active = 0;
    }
    // Each drop uses the shotAngle fixed at launch, not the current heading.
    if (frame % n.dropEvery == 0) {
        for (int i = 0; i < 8; ++i) {
            if (!option[i].active) continue;
            PlaySe(SeShot4);
            new CBoss2SixthBullet_A(option[i].x, option[i].y, option[i].shotAngle, 0, n.dropSpeed, 0.01);
        }
    }
    return none;
}

// The first two options not in flight are thrown from her at a + o1 and
// a + o2; they drop their bullets to opposite sides of their flight.
void Boss2Sixth::LaunchPair(double o1, double o2, const SixthNumbers& n) {
    const double a = AimFrom(x, y);
    int launched = 0;
    // Only inactive options are used. If fewer than two are free, fewer are thrown and nothing is
    // queued.
    for (int i = 0; i < 8 && launched < 2; ++i) {
        Boss2Option& o = option[i];
        if (o.active) continue;
        o.active = 1;
        o.x = x;
        o.y = y;
        o.speed = n.launchSpeed;
        o.angle = a + (launched == 0 ? o1 : o2);
        const int r = Random(200);
        o.shotAngle = o.angle + 80 + r / 10.0;
        // The second option's drops are turned 180 degrees, so the pair fires to opposite sides.
        if (launched == 1) o.shotAngle -= 180;
        ++launched;
    }
}

void Boss2Sixth::Launches(int level, const SixthNumbers& n) {
    const uint32_t r = frame % 150;
    if (r > 20) {
        DashFrame();
    } else if (r == 20) {
        const CMyShip* ship = Ship();
        const int rx = Random(80);
        // The target x lies near the ship's x, offset by Random(80) - 40, and is kept within ±150.
        // With no ship it centres on 0.
        const double tx = std::clamp(rx + (ship ? ship->x : 0.0) - 40, -150.0, 150.0);
        const int ry = Random(40);
        DashTo(tx, ry + 80, 65, 130);
    }
    Flankers(n.w2);
    const uint32_t e = Elapsed();
    const int step = Step();
    if (step == 0) {
        // The edge runners drift off; she stands.
        option[0].y -= 1;
        // For 60 frames each runner pair moves one unit a frame outward past its edge, and then
        // all eight are gathered on her and freed.
        option[4].y -= 1;
        option[1].x += 1;
        option[5].x += 1;
        option[2].y += 1;
        option[6].y += 1;
        option[3].x -= 1;
        option[7].x -= 1;
        // Clearing both stops any dash left over from movement 1.
        speed = accel = 0;
        if (e >= 60) {
            for (int i = 0; i < 8; ++i) {
                option[i].active = 0;
                option[i].x = x;
                option[i].y = y;
            }
            GoToStep(9);
        }
        return;
    }
    const bool none = Flight(n);
    const bool late = timeLeft <= 2400;
    switch (step) {
        case 9:
            if (e >= n.launchWait) GoToStep(10);
            // This test comes after the launch test, so on a frame where both hold, step 5 wins.
            if (late || hp <= 0.3 * hpMax) GoToStep(5);
            break;
        case 10:
            LaunchPair(-30, 30, n);
            // In EX two pairs are thrown per volley in step 10 as well as in step 12.
            if (level == 2) LaunchPair(-70, 70, n);
            GoToStep(11);
            break;
        case 11:
            if (e >= n.launchWait) GoToStep(12);
            if (late || hp <= n.low11 * hpMax) GoToStep(5);
            break;
        case 12:
            if (level == 2) LaunchPair(-60, 60, n);
            else LaunchPair(-50, 50, n);
            LaunchPair(-25, 15, n);
            GoToStep(9);
            break;
        default:
            // Step 5: the last launched options fly out of the box.
            if (none) {
                StartMovement(3, 0);
                // StartMovement leaves stepStart alone, so the fortress clock is restarted here.
                stepStart = frame;
            }
            break;
    }
}

// ---- Drawing ----

void Boss2Sixth::Draw() {
    DrawBackdrop();
    DrawBody();
    DrawOptions(kOptions, true);
    // The beams exist only in movement 1 once the route reaches step 9; before that the flankers
    // are drawn as ordinary options.
    if (Movement() == 1 && Step() >= 9) {
        const CMyShip* ship = Ship();
        for (int i = 8; i <= 9; ++i) {
            // With no ship, or with the ship's stateTimer running, only the guide line is drawn
            // and no contact is tested.
            if (!ship || ship->stateTimer != 0) {
                DrawGuide(i, 600);
                continue;
            }
            // The beams hurt and graze from here, once per played frame: a
            // pause redraw must change nothing a replay would not see.
            if (!FieldRedrawOnly) BeamContact(i, frame % 6);
            DrawBeam(i);
        }
    }
    PublishBarAndTimer();
}

void Boss2Sixth::Inspect(Inspector& out) const {
    // The packed script is shown as its three fields.
    Boss2::Inspect(out);
    out.Int("movement", Movement());
    out.Int("step", Step());
    out.Int("seed", Seed());
}
