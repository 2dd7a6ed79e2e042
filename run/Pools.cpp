#include "run/Pools.h"

TaskList* ShipPool = nullptr;
TaskList* ShotPool = nullptr;
TaskList* BulletPool = nullptr;
TaskList* EnemyPool = nullptr;
TaskList* EffectPool = nullptr;
TaskList* ItemPool = nullptr;
TaskList* BossPool = nullptr;

const PoolSpec RunPools[7] = {
    {&ShipPool, 1, kShipSlot},
    {&ShotPool, 100, kShotSlot},
    {&BulletPool, 2000, kBulletSlot},
    {&EnemyPool, 100, kEnemySlot},
    {&EffectPool, 100, kEffectSlot},
    {&ItemPool, 1000, kItemSlot},
    {&BossPool, 2, kBossSlot},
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
