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

// Slot sizes in bytes. They only bound object sizes (capacities are what the
// game's behaviour depends on); each is the largest class of its family
// rounded up, with room for 64-bit pointers. Every pooled class checks at compile time,
// beside its definition, that it fits its family's slot.
inline constexpr int kShipSlot = 1760;
inline constexpr int kShotSlot = 176;
inline constexpr int kBulletSlot = 224;
inline constexpr int kEnemySlot = 160;
inline constexpr int kEffectSlot = 176;
inline constexpr int kItemSlot = 112;
// The largest phase is one of boss 2's, with its ten option records.
inline constexpr int kBossSlot = 1440;

// Capacities are part of the game's behaviour (a full pool drops creations).
struct PoolSpec {
    TaskList** pool;
    int capacity;
    int slotSize;
};
extern const PoolSpec RunPools[7];   // in creation order: ship, shot, bullet, enemy, effect, item, boss

void CreateRunPools();
void DestroyRunPools();
