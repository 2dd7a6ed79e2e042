/*
 * Petra's fifth attack: each frame the four inner options circle the boss at 40 while the six
 * outer ones circle at a radius that grows over the first 120 frames; from then the inner four
 * carry live beams whenever the ship can be hit, and the outer six fire in turn toward the boss.
 * The phase ends through the shared attack test and hands over to the next phase.
 */
#include "bosses/boss2/Boss2Fifth.h"

#include "bosses/boss2/Boss2Chain.h"
#include "bosses/boss2/Boss2Phases.h"
#include "bosses/boss2/CBoss2Bullet.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

namespace {
constexpr uint32_t kSpread = 120;   // frames the outer options take to spread
// Consecutive entries are 60 degrees apart, one per outer option 4-9.
constexpr double kOuterAngles[6] = {262.7, 322.7, 382.7, 442.7, 502.7, 562.7};
}  // namespace

Boss2Fifth::Boss2Fifth(const Boss2& previous, double x0, double y0) : Boss2(x0, y0, kBoss2Fifth) {
    for (int i = 0; i < 4; ++i) {
        option[i].x = previous.option[i].x;
        option[i].y = previous.option[i].y;
        option[i].angle = previous.option[i].angle;
    }
    // All ten options are active, so the contact rule tests them all.
    for (int i = 0; i < kOptions; ++i) option[i].active = 1;
    for (int i = 4; i < kOptions; ++i) option[i].angle = kOuterAngles[i - 4];
    // A random start for the EX body volleys, in tenths of a degree.
    heading = Random(3600) / 10.0;
}

bool Boss2Fifth::BeamsLive() const {
    const CMyShip* ship = Ship();
    // Beams are off while the ship's state timer runs, so a ship in that state sees guide lines
    // and cannot be hit or graze.
    return frame >= kSpread && ship && ship->stateTimer == 0;
}

// The outer six fire in turn toward the boss; EX adds a turning pair from the
// body.
void Boss2Fifth::Volleys() {
    uint32_t every, turn;
    switch (Difficulty) {
        case 0: every = 12; break;
        case 1: every = 7; break;
        default: every = 9; break;
    }
    if (frame % every != 0) return;
    turn = 6 * every;
    // k cycles 0..5 once per volley: with every 12, frame 36 gives 36 % 72 / 12 = 3, so option 7
    // fires; angle + 180 points from the option back at the boss.
    const int k = static_cast<int>((frame % turn) / every);
    const Boss2Option& o = option[4 + k];
    new CBoss2Bullet(o.x, o.y, o.angle + 180, 0, 0.9, 0, kBoss2Fifth, 40 + k);
    PlaySe(SeShot3);
    if (Difficulty < 2) return;
    // Volleys come on multiples of 9 here, so (frame % 27) / 9 is 0, 1 or 2: the pair turns 90
    // degrees per volley on top of heading, which also advances 12.8.
    const double q = static_cast<double>((frame % 27) / 9) * 90 + heading;
    new CBoss2Bullet(x, y, q, 0, 1.4, 0, kBoss2Fifth, 16);
    PlaySe(SeShot3);
    new CBoss2Bullet(x, y, q + 180, 0, 1.4, 0, kBoss2Fifth, 16);
    PlaySe(SeShot3);
    heading += 12.8;
}

bool Boss2Fifth::Move() {
    Tick();
    for (int i = 0; i < 4; ++i) {
        OptionAround(i, x, y, 40);
        option[i].angle += 0.39;
    }
    // Linear spread: frame 60 puts the outer ring at 110, frame 120 and later at 220.
    const double r = frame < kSpread ? 220.0 * frame / kSpread : 220.0;
    for (int i = 4; i < kOptions; ++i) {
        OptionAround(i, x, y, r);
        option[i].angle -= 0.41;
    }
    if (frame == kSpread) PlaySe(SeLaser);   // the four beams light up
    if (frame >= kSpread) {
        if (BeamsLive())
            for (int i = 0; i < 4; ++i) BeamContact(i, frame % 6);
        Volleys();
    }
    if (AttackGoesOn(AttackOrder::TestThenCollide)) return true;
    EndAttack(Boss2Phase(kBoss2Fifth).Bonus(Difficulty));
    Boss2NextPhase(kBoss2Fifth, *this);
    return false;
}

void Boss2Fifth::Draw() {
    DrawBackdrop();
    DrawBody();
    DrawOptions(kOptions, true);
    for (int i = 0; i < 4; ++i) {
        // Guide lines of length 400 stand in for the beams whenever they are not live.
        if (BeamsLive()) DrawBeam(i);
        else DrawGuide(i, 400);
    }
    PublishBarAndTimer();
}
