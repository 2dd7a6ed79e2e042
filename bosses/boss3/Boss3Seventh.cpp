/*
 * Runs the survival phase frame by frame. Move counts the frame up and the time down, and Pattern
 * picks by frame which rings to spawn; once the time is out, Move pays the phase bonus and hands
 * over to the next phase. Every ring is centred on the ship and built from CBBullet_7a. GapRing
 * marks four indices of a ring as open, while Wave and SpinningRing first raise the shared wave
 * counter that their bullets receive. The wave and spin counters are reset on frame 1, the first
 * frame Move sees.
 */
#include "bosses/boss3/Boss3Seventh.h"


#include "bosses/PhaseBonus.h"
#include "bosses/boss3/Boss3Chain.h"
#include "bosses/boss3/Boss3Phases.h"
#include "bosses/boss3/CBBullet5.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/AttackNote.h"
#include "run/GameState.h"

Boss3Seventh::Boss3Seventh(double x0, double y0) : Boss3(x0, y0, kBoss3Seventh) {}

bool Boss3Seventh::Move() {
    timeLeft -= 1;
    frame += 1;
    if (frame == 1) {
        wave = 1;
        spin = 0;
    }
    Pattern();
    if (timeLeft > 0) return true;
    PlaySe(SePan1);
    // The bonus is read from the phase table at the current difficulty and added to the score here
    // whatever happened; a bomb or a miss is only recorded in the note.
    const uint32_t paid = static_cast<uint32_t>(Boss3Phase(Id()).Bonus(Difficulty).Amount(0));
    CurrentGame->score += paid;
    LastAttackNote = {Id(), paid, BombUsedFlag || MissFlag};   // for the result banner and the practice history
    Boss3NextPhase(Id(), *this);
    return false;
}

void Boss3Seventh::Pattern() {
    const int f = static_cast<int>(frame);
    const bool ex = Difficulty == 2;
    // The gap offsets sit at the same fractions of either ring: 5, 10, 25 and 30 of 40, and 6, 12,
    // 30 and 36 of 48, are one eighth, a quarter, five eighths and three quarters.
    const int ring = ex ? 48 : 40;
    // The four gap indices, drawn in order: Random(span) + offset each.
    auto drawGaps = [&](const int (&span)[4], const int (&offset)[4]) {
        for (int i = 0; i < 4; ++i) gaps[i] = Random(span[i]) + offset[i];
    };
    if (f == 60 || f == 600 || f == 700) {
        if (ex) drawGaps({6, 6, 6, 6}, {6, 12, 30, 36});
        else drawGaps({5, 5, 5, 5}, {5, 10, 25, 30});
        // Only the frame-60 ring passes turn 0 and accel 0; every later gap ring passes turn 1 and
        // the current wave count.
        if (f == 60) GapRing(ring, gaps, 0, 0);
        else GapRing(ring, gaps, 1, wave);
    }
    if (f == 1260 || f == 1300 || f == 1340) {
        if (ex) drawGaps({5, 5, 6, 6}, {7, 12, 30, 36});
        else drawGaps({4, 4, 5, 5}, {6, 10, 25, 30});
        GapRing(ring, gaps, 1, wave);
    }
    // The rings come faster as time passes: every 60 frames up to 2700, then 50, 40 and 30. On EX
    // the last band ends at 4499, and spinning rings run from 4500 to 4680, every 6 frames, which
    // makes 31 rings.
    const bool waveDue = (f >= 1920 && f <= 2700 && f % 60 == 0) || (f >= 2701 && f <= 3600 && f % 50 == 0) ||
                         (f >= 3601 && f <= 4320 && f % 40 == 0) ||
                         (f >= 4321 && f <= (ex ? 4499 : 4799) && f % 30 == 0);
    if (waveDue) Wave(ex ? 24 : 18);
    if (ex && f >= 4500 && f <= 4680 && f % 6 == 0) SpinningRing();
}

void Boss3Seventh::GapRing(int n, const int (&gap)[4], double turn, double accel) {
    const CMyShip* ship = Ship();
    // Without a ship, the ring is centred on the boss's own position.
    const double sx = ship ? ship->x : x, sy = ship ? ship->y : y;
    for (int i = 0; i < n; ++i) {
        const bool open = i == gap[0] || i == gap[1] || i == gap[2] || i == gap[3];
        // Bullet i starts at pi plus i steps of a full turn over n, so the ring is even; for n =
        // 40 the steps are 9 degrees.
        new CBBullet_7a(sx, sy, kPi + i * 2 * kPi / n, turn, 6, accel, open ? 1 : 0);
    }
}

void Boss3Seventh::Wave(int m) {
    // Wave is 1 for the gap rings, so the first Wave ring gets 2 and every ring after it gets one
    // more.
    wave += 1;
    const CMyShip* ship = Ship();
    const double sx = ship ? ship->x : x, sy = ship ? ship->y : y;
    for (int i = 0; i < m; ++i) new CBBullet_7a(sx, sy, kPi + i * 2 * kPi / m, 1, 8, wave, 0);
}

void Boss3Seventh::SpinningRing() {
    wave += 1;
    spin += 1;
    const CMyShip* ship = Ship();
    const double sx = ship ? ship->x : x, sy = ship ? ship->y : y;
    // 48 bullets 7.5 degrees apart close the circle, and spin turns each ring one degree further
    // than the ring before.
    for (int i = 0; i < 48; ++i) new CBBullet_7a(sx, sy, (180 + spin + 7.5 * i) * kPi / 180, 1, 8, wave, 0);
}

void Boss3Seventh::Draw() {
    if (!CurrentGame) return;
    // Draw only publishes the timer, and it does nothing when no game is current.
    CurrentGame->bossTimeLeft = timeLeft;
    CurrentGame->bossTimeLimit = timeLimit;
}

void Boss3Seventh::Inspect(Inspector& out) const {
    Boss3::Inspect(out);
    out.Int("wave", wave);
    out.Int("spin", spin);
    // The four gaps are written under the same key, in index order.
    for (int g : gaps) out.Int("gap", g);
}
