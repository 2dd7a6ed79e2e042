#include "game/BossEntries.h"

#include "bosses/boss1/Boss1EntryExit.h"
#include "bosses/boss2/Boss2EntryExit.h"
#include "bosses/boss3/Boss3EntryExit.h"

// Each boss wires its own entry phase here.
bool SpawnBoss1Entry() { return new Boss1Start(-135, -60) != nullptr; }
// Petra descends from above the middle; unlike boss 1 the rule adds no
// frame after it.
bool SpawnBoss2Entry() { return new Boss2Start(0, -60) != nullptr; }
bool SpawnBoss3Entry() { return new Boss3Start(0, -60) != nullptr; }
