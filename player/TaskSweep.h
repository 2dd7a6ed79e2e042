// Removing objects of another pool in the middle of a frame (the ship's death
// and the bomb's blasts clear bullets and enemies).
#pragma once

#include "core/Task.h"

// Destroys, in list order, every task of `pool` for which `pred` (given the
// task as a T*) returns true; the task's destructor runs, so enemies drop
// their items. Returns how many were destroyed. The destructor may create
// objects in other pools but must not remove other tasks of this one.
template <class T, class Pred>
int RemoveTasksWhere(TaskList* pool, Pred&& pred) {
    if (!pool) return 0;
    int removed = 0;
    TaskNode* end = pool->ActiveTask;
    for (TaskNode* n = end->next; n != end;) {
        TaskNode* next = n->next;
        T* task = static_cast<T*>(static_cast<CTask*>(n));
        if (pred(task)) {
            delete task;
            ++removed;
        }
        n = next;
    }
    return removed;
}
