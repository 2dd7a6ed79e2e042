// Finding the objects a frame left in a pool, by class.
#pragma once

#include <vector>

#include "core/Task.h"

// The live tasks of `pool` that are of class T, oldest first.
template <class T>
std::vector<T*> TasksOf(TaskList* pool) {
    std::vector<T*> out;
    ForEachTask(pool, [&](CTask* t) {
        if (T* m = dynamic_cast<T*>(t)) out.push_back(m);
    });
    return out;
}
