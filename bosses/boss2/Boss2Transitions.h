// Petra's five transitions: the bar refills while the options regroup for
// the next attack. Shots are absorbed without damage.
#pragma once

#include "bosses/boss2/Boss2.h"

// What every transition does around its own motion.
class Boss2Transition : public Boss2 {
public:
    using Boss2::Boss2;

protected:
    // The clock, then `motion`; the successor once the time is up, else the
    // refill and the contacts.
    template <class Motion>
    bool Transition(PhaseId id, Motion&& motion) {
        Tick();
        motion();
        if (timeLeft < 1) {
            NextPhase(id);
            return false;
        }
        Refill(7);
        return Stay();
    }
    // The standing, dashing cycle of the middle transitions.
    void DashCycle(uint32_t at, double D, double K);
    // Options first..last on a circle of radius r around (cx, cy), then
    // their angle turns by `turn`.
    void Circle(int first, int last, double cx, double cy, double r, double turn);

private:
    void NextPhase(PhaseId id);
};

// The rings fly apart; she rises to y 160.
class Boss2FirstToSecond : public Boss2Transition {
public:
    // Positions and speeds carried over; ring A turns a quarter one way,
    // ring B the other.
    Boss2FirstToSecond(const Boss2& previous, double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({10, true, false, false}); }
};
VELMORA_FITS_SLOT(Boss2FirstToSecond, kBossSlot);

// The inner ring closes in, the outer group spirals off the field.
class Boss2SecondToThird : public Boss2Transition {
public:
    Boss2SecondToThird(const Boss2& previous, double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({10, true, false, false}); }
};
VELMORA_FITS_SLOT(Boss2SecondToThird, kBossSlot);

// The inner ring circles on; the snake segments fly off, accelerating.
class Boss2ThirdToForth : public Boss2Transition {
public:
    Boss2ThirdToForth(const Boss2& previous, double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({10, false, false, false}); }
};
VELMORA_FITS_SLOT(Boss2ThirdToForth, kBossSlot);

// The turrets fall off the bottom; she dashes to (0, 240).
class Boss2ForthToFifth : public Boss2Transition {
public:
    Boss2ForthToFifth(const Boss2& previous, double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({6, true, false, false}); }
};
VELMORA_FITS_SLOT(Boss2ForthToFifth, kBossSlot);

// Both rings widen around the middle of the field and leave it.
class Boss2FifthToSixth : public Boss2Transition {
public:
    Boss2FifthToSixth(const Boss2& previous, double x, double y);
    bool Move() override;
    void Draw() override;
    void Collide() override { CollideBy({10, true, false, false}); }
};
VELMORA_FITS_SLOT(Boss2FifthToSixth, kBossSlot);
