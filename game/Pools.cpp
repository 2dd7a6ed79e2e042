#include "game/Pools.h"

TaskList* ShipPool = nullptr;
TaskList* ShotPool = nullptr;
TaskList* BulletPool = nullptr;
TaskList* EnemyPool = nullptr;
TaskList* EffectPool = nullptr;
TaskList* ItemPool = nullptr;
TaskList* BossPool = nullptr;

const PoolSpec RunPools[7] = {
    {&ShipPool, 1, 1760},
    {&ShotPool, 100, 176},
    {&BulletPool, 2000, 224},
    {&EnemyPool, 100, 160},
    {&EffectPool, 100, 176},
    {&ItemPool, 1000, 112},
    {&BossPool, 2, 1440},
};

void CreateRunPools() {
    for (const PoolSpec& p : RunPools) *p.pool = new TaskList(p.capacity, p.slotSize);
}

// Tasks still alive are discarded with the pool memory, without destructors:
// a run's end must not drop items or spawn effects.
void DestroyRunPools() {
    for (const PoolSpec& p : RunPools) {
        delete *p.pool;
        *p.pool = nullptr;
    }
}
