// Petra's sixth and last attack, one class per difficulty: four movements,
// each a small machine of numbered steps kept in `script` (bits 0-7 the
// movement, 8-15 the step, 16-31 a signed 16-bit seed) with `stepStart`, the
// frame its step began.
//   0  corner guns: four options in the corners fire fans in turn;
//   1  edge runners and beams: eight options run along the edges firing in,
//      two beside her carry beams that sweep the field along a fixed route;
//   2  launched options: thrown toward the ship, they drop slow bullets;
//   3  the fortress: ten options on posts, volleys added as hp falls.
// Damage counts up to three times while hp is high for the time left.
#pragma once

#include "bosses/boss2/Boss2.h"

struct SixthNumbers;

class Boss2Sixth : public Boss2 {
public:
    // Every option on the boss, inactive; movement 0, step 0.
    Boss2Sixth(double x, double y);
    void Draw() override;
    // Body and active options only; the ship is safe for 34 frames.
    void Collide() override { CollideBy({10, false, true, false}); }
    void Inspect(Inspector& out) const override;

    int Movement() const { return script & 0xFF; }
    int Step() const { return (script >> 8) & 0xFF; }
    int Seed() const { return static_cast<int16_t>(static_cast<uint32_t>(script) >> 16); }
    uint32_t Elapsed() const { return frame - stepStart; }

protected:
    // The Move of every variant; level 0, 1, 2 for N, H, EX.
    bool Play(int level);
    bool ShipContactOpen() const override { return frame >= 35; }
    int32_t ShotDamage(int32_t damage) const override;

private:
    void SetScript(int movement, int step, int seed);
    // Step s of the same movement, seed kept; the step's clock restarts.
    void GoToStep(int step);
    void SetSeed(int seed) { SetScript(Movement(), Step(), seed); }
    // Movement m at step s, seed 0; stepStart is left alone.
    void StartMovement(int movement, int step) { script = movement + 256 * step; }
    // Options 8 and 9 at (x + w, y) and (x - w, y).
    void Flankers(double w);

    void CornerGuns(const SixthNumbers& n);
    // Movement 1 (Boss2SixthRoute.cpp).
    void EdgesAndBeams(int level, const SixthNumbers& n);
    void EdgeRunners();
    // Options 4-7 mirror 0-3 onto the opposite ends of their edges.
    void MirrorRunners();
    void EdgeVolley(int level);
    void Route(int level, const SixthNumbers& n);
    // Movement 2.
    void Launches(int level, const SixthNumbers& n);
    bool Flight(const SixthNumbers& n);
    void LaunchPair(double o1, double o2, const SixthNumbers& n);
    // Movement 3 (Boss2SixthFortress.cpp).
    void Fortress(int level, const SixthNumbers& n);
    void OptionBursts(int level, int step);
    bool SpiralVolley(int level, int step, const SixthNumbers& n);
    bool PairVolley(const SixthNumbers& n);
    void FanVolley(int level, int step, const SixthNumbers& n);
    void AimedVolley(const SixthNumbers& n);
};

class Boss2Sixth_N : public Boss2Sixth {
public:
    using Boss2Sixth::Boss2Sixth;
    bool Move() override { return Play(0); }
};
VELMORA_FITS_SLOT(Boss2Sixth_N, kBossSlot);

class Boss2Sixth_H : public Boss2Sixth {
public:
    using Boss2Sixth::Boss2Sixth;
    bool Move() override { return Play(1); }
};
VELMORA_FITS_SLOT(Boss2Sixth_H, kBossSlot);

class Boss2Sixth_EX : public Boss2Sixth {
public:
    using Boss2Sixth::Boss2Sixth;
    bool Move() override { return Play(2); }
};
VELMORA_FITS_SLOT(Boss2Sixth_EX, kBossSlot);
