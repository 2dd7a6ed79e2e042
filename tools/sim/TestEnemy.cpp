/*
 * Runs a test enemy that descends for 60 frames, fires on every 40th frame up to frame 300, then
 * drifts outward and down until it leaves the field; a schedule spawns one every 400 stage frames,
 * alternating sides.
 */
#include "tools/sim/TestEnemy.h"

#include <cmath>

#include "core/Scene.h"
#include "bullets/CBullet.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"

namespace {
constexpr int kHp = 60;
constexpr int kDead = 1;   // `state` once shots or the ship destroyed it
}  // namespace

TestEnemy::TestEnemy(double x0, double y0) : CEnemy(0, x0, y0, kHp) {}

TestEnemy::~TestEnemy() {
    // Only an enemy destroyed by hits drops items; one that flies off the field leaves its state
    // unchanged and drops nothing.
    if (state == kDead) DeathDrop(EnemyClass::m_b);
}

bool TestEnemy::Move() {
    frame += 1;
    StepHitFlash();
    if (frame <= 60) {
        y += 2;
    } else if (frame <= 300) {
        if (frame % 40 == 0) {
            // A ring with a random twist (the replay must reproduce it), then
            // a large bullet aimed at the ship.
            static const int kinds[3] = {2, 12, 72};
            // The kind cycles with the volley: frame 40 gives index 1 (kind 12), frame 80 index 2
            // (kind 72), frame 120 index 0 (kind 2).
            int kind = kinds[(frame / 40) % 3];
            double twist = Random(359);
            // Sixteen bullets 22.5 degrees apart cover the full 360.
            for (int i = 0; i < 16; ++i)
                new CBullet(kind, 0, x, y, twist + i * 22.5, 0, 2.0, 0);
            if (CurrentGame && CurrentGame->ship) {
                double aim = Degrees(std::atan2(CurrentGame->ship->y - y, CurrentGame->ship->x - x));
                new CBullet(62, 0, x, y, aim, 0, 3.0, 0);
            }
        }
    } else {
        // An enemy at exactly x = 0 leaves to the right.
        x += x < 0 ? -2 : 2;
        y += 1;
    }
    if (CheckHits()) {
        state = kDead;
        return false;
    }
    return !IsOutsideField(40);
}

void TestEnemy::Draw() {
    static ImageSlot& img = Image("graphic\\enemy\\enemy2_1.png");
    DrawImageRotated(ScreenX(), ScreenY(), 1.0, 0.0, GetImage(img), 1, 0);
}

void TestEnemySchedule::BeforeFrame(const scGame& game) {
    // When stageFrame does not advance between calls, the lastSpawnFrame_ check keeps the same
    // frame from spawning twice.
    if (game.mode > 0 || game.stageFrame % 400 != 0 || game.stageFrame == lastSpawnFrame_) return;
    lastSpawnFrame_ = game.stageFrame;
    new TestEnemy(spawned_ % 2 == 0 ? -100 : 100, -30);
    ++spawned_;
}
