// The fourth attack: Petra stands still and pours a fan of swaying bullets
// toward the ship every four frames, adds rotating rings, and, once she has
// lost 900 HP, streams from the field's edges.
#pragma once

#include "bosses/boss3/Boss3.h"

class Boss3Forth : public Boss3Attack {
public:
    Boss3Forth(double x, double y);
    bool Move() override;

private:
    void Ring();
    void SideStreams();
    void Fan();
};
VELMORA_FITS_SLOT(Boss3Forth, kBossSlot);
