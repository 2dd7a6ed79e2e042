// How close the bullet update comes to the limit: a plain loop over 2000
// bullet records doing only the arithmetic of CBullet::Move (turn, speed
// change, trigonometry, step, circle test against the ship), timed side by
// side with a walk of 2000 real bullets through the bullet pool. Goal: the
// real walk within 2 times the reference loop.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "core/Scene.h"
#include "bullets/CBullet.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "run/Pools.h"
#include "tools/sim/Sim.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBullets = 2000;
constexpr double kPi = 3.14159265358979323846;

struct Record {
    double x, y, radius, angle, angularVelocity, speed, accel;
    int age;
};

// Bullets drift slowly around the upper field, far from the ship at
// (0, 400): they neither hit, graze nor leave during a timed frame.
void Place(int i, double& x, double& y, double& angle, double& speed) {
    x = -150 + (i * 37) % 300;
    y = 40 + (i * 53) % 200;
    angle = (i * 29) % 360;
    speed = 0.2 + (i % 5) * 0.05;
}

// The reference: the same arithmetic in a flat array.
void ReferenceStep(std::vector<Record>& recs, double shipX, double shipY, double shipR, int& hits) {
    for (Record& b : recs) {
        b.age += 1;
        b.angle += b.angularVelocity;
        b.speed += b.accel;
        double a = b.angle * kPi / 180;
        b.x += b.speed * std::cos(a);
        b.y += b.speed * std::sin(a);
        double dx = b.x - shipX, dy = b.y - shipY, r = b.radius + shipR;
        if (dx * dx + dy * dy < r * r) ++hits;
        if (b.x < -230 || b.x > 230 || b.y < -20 || b.y > 500) ++hits;
    }
}

void BM_BulletWalkAgainstReference(benchmark::State& state) {
    SimInitPlatform();
    Difficulty = 0;
    PlaybackSlot = 0;
    SimInvincible = true;
    scGame* game = StartRun(SceneGame);
    game->stageFrame = 100;

    std::vector<Record> recs(kBullets);
    for (int i = 0; i < kBullets; ++i) {
        Record& r = recs[i];
        Place(i, r.x, r.y, r.angle, r.speed);
        r.radius = CBullet::KindRadius(i % 8);
        r.angularVelocity = 0;
        r.accel = 0;
        r.age = 0;
    }
    auto refill = [] {
        int i = 0;
        while (BulletPool->NumFreeTask > 0) {
            double x, y, angle, speed;
            Place(i++, x, y, angle, speed);
            new CBullet(i % 8, 0, x, y, angle, 0, speed, 0);
        }
    };
    refill();
    int hits = 0;
    double refNs = 0, poolNs = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ReferenceStep(recs, game->ship->x, game->ship->y, game->ship->radius, hits);
        auto t1 = Clock::now();
        UpdateAll(BulletPool);
        auto t2 = Clock::now();
        refNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        poolNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
        ++frames;
        // Keep both sides on 2000 bullets.
        if (BulletPool->NumFreeTask > 0 || frames % 200 == 0) {
            state.PauseTiming();
            DeleteAll(BulletPool);
            refill();
            for (int i = 0; i < kBullets; ++i) Place(i, recs[i].x, recs[i].y, recs[i].angle, recs[i].speed);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(hits);
    state.counters["reference_us"] = refNs / frames / 1000;
    state.counters["pool_walk_us"] = poolNs / frames / 1000;
    state.counters["ratio"] = poolNs / refNs;
    state.counters["bullets"] = BulletPool->Count();
    delete game;
    CurrentGame = nullptr;
    SimInvincible = false;
}
BENCHMARK(BM_BulletWalkAgainstReference)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
