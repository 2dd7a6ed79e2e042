// Items left on the field: score, power and bomb items. They bob in place, home
// on the ship once it comes within 200 units and expire after 500 frames.
#pragma once

#include <cstdint>

#include "core/Task.h"
#include "run/Pools.h"

struct ImageSlot;

class CItem : public CMover {
    VELMORA_TASK_FAMILY(ItemPool)
public:
    float value = 0;        // points or power given on pickup (0 for the bomb item)
    uint8_t attracted = 0;  // 1 for good once the ship came within 200 units

    CItem(double x, double y, double radius, float value);
    void Inspect(Inspector& out) const override;

protected:
    // Score and power items: bob, home on the ship; true when it touches them.
    bool BobAndHome();
    // Pickup sound of score and power items: only on every third stage frame.
    static void PickupSound();
    // Ages the item; false once it has lived 500 frames.
    bool Age();
    // Score and power items: fade near the ship, pop in, blink before expiring;
    // fade (0..1) thins and shrinks the item on top of that.
    void DrawRingItem(ImageSlot& img, double fade) const;
};
VELMORA_FITS_SLOT(CItem, kItemSlot);

// What a bullet cancelled by a phase change leaves: a score item of this worth.
constexpr float kCancelledBulletWorth = 10;
// Drawing share (0.3..1) of such an item at an age while it hangs in place;
// 1 once it homes on the ship.
double CancelledItemFade(int frameCount, bool attracted);

class CScoreItem : public CItem {
public:
    CScoreItem(double x, double y, float value) : CItem(x, y, 16, value) {}
    bool Move() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(CScoreItem, kItemSlot);

class CPowerItem : public CItem {
public:
    CPowerItem(double x, double y, float value) : CItem(x, y, 16, value) {}
    bool Move() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(CPowerItem, kItemSlot);

// Left by the first boss: rises, turns and falls; never homes on the ship.
class CBombItem : public CItem {
public:
    CBombItem(double x, double y) : CItem(x, y, 30, 0) {}
    bool Move() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(CBombItem, kItemSlot);
