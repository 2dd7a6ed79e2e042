// The numbers of Petra's sixth attack that differ by difficulty, N, H, EX.
#pragma once

#include <cstdint>

struct SixthNumbers {
    // Movement 0
    double w0;                 // options 8 and 9 either side of her
    uint32_t cornerEvery;      // a corner fan every so many frames
    double fan[5];             // its spread
    double cornerSpeed;
    // Movement 1
    double w1, widen, w2;      // the flankers' distance in steps 1, 2 (growth a frame) and after
    uint32_t descent;          // the route starts at this e of step 9
    double routeEndW;          // the flankers' distance in the route's last frame
    // Movement 2
    uint32_t dropEvery;        // launched options drop a bullet every so many frames
    double dropSpeed;
    double launchSpeed;
    uint32_t launchWait;       // frames between launches
    double low11;              // share of hpMax that ends the launches in step 11
    // Movement 3
    uint32_t spiralEvery;
    int ringCount;
    double spiralTurn;
    uint32_t pairEvery, pairAt;
    double pairSpeed;
    uint32_t aimEvery, aimFor; // aimed bursts: frames 0..aimFor of every aimEvery
    double aimSpeed;
    uint32_t fanEvery, fanAt;
    double fanSpeed, fanTurn;
    int lobRange;              // Random range of the lobs' vertical speed
};

extern const SixthNumbers kSixth[3];
