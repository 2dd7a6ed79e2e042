// The transitions of the last fight: the bar refills, shots are absorbed and
// the boss walks home to where the next attack stands, then hands over on a
// fixed frame (not when its time runs out).
#pragma once

#include "bosses/boss3/Boss3.h"

struct TransitionWalk {
    double homeY;         // home is (0, homeY)
    uint32_t movesFrom;   // first frame of the walk
    uint32_t endsAt;      // the frame on which the successor takes over
};

class Boss3Transition : public Boss3Interlude {
public:
    Boss3Transition(double x, double y, PhaseId id, const TransitionWalk& walk);
    bool Move() override;
    // Shots (1 point each, flashing), then the ship.
    void Collide() override;

protected:
    // What a transition does after its walk each frame.
    virtual void Extras() {}

private:
    TransitionWalk walk_;
};
VELMORA_FITS_SLOT(Boss3Transition, kBossSlot);

class Boss3FirstToSecond : public Boss3Transition {
public:
    Boss3FirstToSecond(double x, double y);
};
VELMORA_FITS_SLOT(Boss3FirstToSecond, kBossSlot);

class Boss3SecondToThird : public Boss3Transition {
public:
    Boss3SecondToThird(double x, double y);
};
VELMORA_FITS_SLOT(Boss3SecondToThird, kBossSlot);

class Boss3ThirdToForth : public Boss3Transition {
public:
    Boss3ThirdToForth(double x, double y);
    void Draw() override;   // no blink
};
VELMORA_FITS_SLOT(Boss3ThirdToForth, kBossSlot);

// Shots are worth 10 here, and do not flash the body.
class Boss3ForthToFifth : public Boss3Transition {
public:
    Boss3ForthToFifth(double x, double y);
    void Collide() override;
};
VELMORA_FITS_SLOT(Boss3ForthToFifth, kBossSlot);

class Boss3FifthToSixth : public Boss3Transition {
public:
    Boss3FifthToSixth(double x, double y);
    void Draw() override;   // no blink
};
VELMORA_FITS_SLOT(Boss3FifthToSixth, kBossSlot);

// The boss vanishes in a flash at frame 300; the survival phase follows at 421.
class Boss3SixthToSeventh : public Boss3Transition {
public:
    Boss3SixthToSeventh(double x, double y);
    void Collide() override;
    void Draw() override;
};
VELMORA_FITS_SLOT(Boss3SixthToSeventh, kBossSlot);

// The boss comes back amid shakes and charges; touchable from frame 180.
class Boss3SeventhToEighth : public Boss3Transition {
public:
    Boss3SeventhToEighth(double x, double y);
    void Collide() override;

protected:
    void Extras() override;
};
VELMORA_FITS_SLOT(Boss3SeventhToEighth, kBossSlot);
