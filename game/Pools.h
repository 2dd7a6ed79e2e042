// The seven pools of a run. Created by the game scene; each object family
// allocates itself from its pool (see VELMORA_TASK_FAMILY in core/Task.h).
#pragma once

#include "core/Task.h"

extern TaskList* ShipPool;
extern TaskList* ShotPool;
extern TaskList* BulletPool;
extern TaskList* EnemyPool;
extern TaskList* EffectPool;
extern TaskList* ItemPool;
extern TaskList* BossPool;

// Capacities are part of the game's behaviour (a full pool drops creations).
// Slot sizes only bound object sizes; they are larger than the capacities'
// original figures because pointers here are 64-bit.
struct PoolSpec {
    TaskList** pool;
    int capacity;
    int slotSize;
};
extern const PoolSpec RunPools[7];   // in creation order: ship, shot, bullet, enemy, effect, item, boss

void CreateRunPools();
void DestroyRunPools();
