/*
 * Shared building blocks of boss phases: the phase clock and end test, bonus payment, refill and
 * damage, dashes, contacts with shots and the ship, and the HUD values written into the current
 * game. Most steps reach the game through CurrentGame and skip that part when it is null. Each
 * phase's Move and Collide call these blocks in the order its boss needs.
 */
#include "bosses/CBoss.h"

#include <cmath>

#include "bosses/PhaseBonus.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/Effects.h"
#include "player/CMyShip.h"
#include "run/AttackNote.h"
#include "run/GameState.h"

CBoss::CBoss(double x0, double y0) : CMover(BossPool) {
    x = x0;
    y = y0;
    radius = 1.0;
    frameCount = 0;
    BombUsedFlag = 0;
    MissFlag = 0;
}

CMyShip* CBoss::Ship() { return CurrentGame ? CurrentGame->ship : nullptr; }

void CBoss::BeginPhase(const char* bossName, const PhaseSpec& spec) {
    name = bossName;
    hpMax = spec.hpMax;
    hp = spec.hp;
    timeLimit = spec.timeLimit;
    timeLeft = spec.timeLimit;
    phase = static_cast<PhaseId>(spec.id);
    // bossPhaseId follows the newest phase, while phase keeps this object's own id for the chain.
    if (CurrentGame) CurrentGame->bossPhaseId = spec.id;
}

bool CBoss::AttackGoesOn(AttackOrder order) {
    // CollideThenTest counts this frame's hits before the test, so a killing shot ends the phase
    // on the same frame; TestThenCollide tests hp left from earlier frames, so the phase ends one
    // frame later.
    if (order == AttackOrder::CollideThenTest) {
        if (Ship()) Collide();
        return hp > 0 && timeLeft > 0;
    }
    if (!(hp > 0 && timeLeft > 0)) return false;
    if (Ship()) Collide();
    return true;
}

void CBoss::EndAttack(const PhaseBonus& bonus, bool endSound) {
    if (endSound) PlaySe(SePan1);
    // Amount sees timeLeft after this frame's Tick; a clean bonus reads the bomb and miss flags
    // that the constructor cleared.
    const uint32_t paid = static_cast<uint32_t>(bonus.Amount(timeLeft));
    // A phase taken without a miss or a bomb chimes (sound only).
    if (bonus.clean && paid > 0) PlaySe(SeKettei3);
    if (CurrentGame) CurrentGame->score += paid;
    // For the result banner and the practice history; no game logic reads it.
    LastAttackNote = {phase, paid, bonus.clean && (BombUsedFlag || MissFlag)};
}

void CBoss::Refill(int32_t step) {
    hp += step;
    if (hp > hpMax) hp = hpMax;
}

bool CBoss::Stay() {
    if (Ship()) Collide();
    return true;
}

void CBoss::HoldTimeline() {
    if (CurrentGame) TimelineResumeFrame = CurrentGame->stageFrame + 1;
}

void CBoss::EndFight() {
    if (!CurrentGame) return;
    CurrentGame->bossPhaseId = 0;
    // Sets the stage clock to the saved frame, then clears the saved value so that a later entry
    // saves it afresh.
    CurrentGame->stageFrame = TimelineResumeFrame;
    TimelineResumeFrame = 0;
}

void CBoss::DashTo(double tx, double ty, double D, double K) {
    const double dx = tx - x, dy = ty - y;
    // Example: a target 100 away with D 10 and K 20 gives speed 10 and accel -0.5; after twenty
    // DashFrame calls the speed is 0 and the boss has moved 105.
    speed = std::sqrt(dx * dx + dy * dy) / D;
    accel = speed / -K;
    heading = Degrees(std::atan2(dy, dx));
}

void CBoss::DashFrame() {
    const double h = Radians(heading);
    x += std::cos(h) * speed;
    y += std::sin(h) * speed;
    speed += accel;
}

double CBoss::HeadingTo(double tx, double ty) const {
    return Degrees(std::atan2(ty - y, tx - x));
}

void CBoss::TakeDamage(int32_t damage) {
    hp -= damage;
    if (hp <= 0) hp = 0;
}

void CBoss::CollideOrdinary(bool takesDamage) {
    ForEachShot([&](CShot* shot) {
        if (!HitTest(shot)) return false;
        if (takesDamage) TakeDamage(shot->damage);
        CurrentGame->score += 1;
        new CBulletCrash(x, y);
        return true;
    });
    TouchShip();
}

void CBoss::TouchShip() {
    CMyShip* ship = Ship();
    if (ship && HitTest(ship)) ship->armor -= 1;
}

void CBoss::PublishBar() const {
    if (!CurrentGame) return;
    CurrentGame->bossHp = hp;
    CurrentGame->bossHpMax = hpMax;
}

void CBoss::PublishBarAndTimer() const {
    if (!CurrentGame) return;
    PublishBar();
    CurrentGame->bossTimeLeft = timeLeft;
    CurrentGame->bossTimeLimit = timeLimit;
}

bool CBoss::TakeBombHit() {
    hp -= 1;
    if (hp < 0) hp = 0;
    return true;
}

void CBoss::Inspect(Inspector& out) const {
    CMover::Inspect(out);
    out.Int("frame", frame);
    out.Int("script", script);
    out.Int("hpMax", hpMax);
    out.Int("timeLimit", timeLimit);
    out.Int("timeLeft", timeLeft);
    out.Int("pose", pose);
    out.Int("stepStart", stepStart);
    out.Real("speed", speed);
    out.Real("accel", accel);
    out.Real("heading", heading);
    out.Int("hp", hp);
    out.Int("mark", mark);
}
