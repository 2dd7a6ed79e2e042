// Creation of each boss's entry phase by the stage timeline. Each returns
// whether the entry phase was created (false when the boss pool is full or
// the boss has no entry phase yet); the timeline treats both alike.
#pragma once

bool SpawnBoss1Entry();
bool SpawnBoss2Entry();
bool SpawnBoss3Entry();
