// Hiyori, the player's ship: steering, volleys, bombs, and its own death,
// respawn and invincibility sequence. The only object of the ship pool.
#pragma once

#include <cstdint>

#include "core/Task.h"
#include "run/Pools.h"

class CMyShip : public CMover {
    VELMORA_TASK_FAMILY(ShipPool)
public:
    // Contacts the ship can still take: 1 = the next contact kills, 0 or less
    // = dying, 100000 = invincible. Bullets, enemies and bosses subtract 1;
    // the ship notices in its next Move.
    int32_t armor = 1;
    float power = 0.0f;          // 200 and 400 each add an option pair
    int32_t bombCooldown = 10;   // a bomb is possible once this is below 0
    int32_t bombs = 2;
    int32_t fireCooldown = 0;
    // > 0: death, respawn and invincibility countdown; < 0: bomb invincibility
    // counting up to 0.
    int32_t stateTimer = 0;
    int32_t lives = 3;           // spare lives; -1 = the run is lost
    int32_t bank = 0;            // sprite: 0 level, 1 right, 2 left
    int32_t spread = 100;        // 100 = options wide, 0 = drawn in (focused)

    CMyShip(double x, double y, double radius);

    bool Move() override;        // always true: the ship is never removed
    void Draw() override;
    void Inspect(Inspector& out) const override;
    void CollectPower(float value) override { power += value; }
    void CollectBomb() override { bombs += 1; }

    // One volley for the current power and spread (no sound, no cooldown).
    // The heroine's closing flight in the ending reuses it.
    void FireVolley();

private:
    void Dying();
};
VELMORA_FITS_SLOT(CMyShip, kShipSlot);
