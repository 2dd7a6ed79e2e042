// Every boss phase id of the game. bossPhaseId holds one of these; boss
// bullets compare it with the id of the phase that fired them, and it goes
// into every state hash.
//
// WARNING: these values are replay data. Changing one changes what old
// replays do: never renumber, only add.
#pragma once

#include <cstdint>

enum PhaseId : int32_t {
    kNoPhase = 0,

    // Boss 1, "Tabby"
    kBoss1Start = 1,
    kBoss1First = 2,
    kBoss1FirstToSecond = 3,
    kBoss1Second = 4,
    kBoss1SecondToThird = 5,
    kBoss1Third = 6,
    kBoss1ThirdToForth = 7,
    kBoss1Forth = 8,
    kBoss1END = 9,
    kBoss1ENDDropped = 10,   // Boss1END after it dropped its bomb item

    // Boss 2, "Petra"
    kBoss2Start = 101,
    kBoss2First = 102,
    kBoss2FirstToSecond = 103,
    kBoss2Second = 104,
    kBoss2SecondToThird = 105,
    kBoss2Third = 106,          // _N, _H and _EX share it
    kBoss2ThirdToForth = 107,
    kBoss2Forth = 108,
    kBoss2ForthToFifth = 109,
    kBoss2Fifth = 110,
    kBoss2FifthToSixth = 111,
    kBoss2Sixth = 112,          // _N, _H and _EX share it
    kBoss2END = 113,

    // Boss 3, "Petra2"
    kBoss3Start = 201,
    kBoss3First = 202,
    kBoss3FirstToSecond = 203,
    kBoss3Second = 204,
    kBoss3SecondToThird = 205,
    kBoss3Third = 206,
    kBoss3ThirdToForth = 207,
    kBoss3Forth = 208,
    kBoss3ForthToFifth = 209,
    kBoss3Fifth = 210,
    kBoss3FifthToSixth = 211,
    kBoss3Sixth = 212,
    kBoss3SixthToSeventh = 213,
    kBoss3Seventh = 214,
    kBoss3SeventhToEighth = 215,
    kBoss3Eighth = 216,
    kBoss3End = 217,
};
