// Fixed-capacity object pools. Every playfield object lives in the pool of its
// family; a full pool makes creation yield nothing, and no object ever costs a
// heap allocation of its own.
#pragma once

#include <cstddef>
#include <cstdint>

// The link part of a task. The pools' two sentinel slots are bare nodes; every
// real task is a CTask, which begins with one.
struct TaskNode {
    TaskNode* prev = nullptr;
    TaskNode* next = nullptr;
};

class TaskList;

class CTask : public TaskNode {
public:
    TaskList* owner;
    // Appends the task to the end of the active list of `list`.
    explicit CTask(TaskList* list);
    // Unlinks the task; the family's class-level release returns the slot.
    virtual ~CTask();
    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;
};

class TaskList {
public:
    TaskNode* ActiveTask;   // slot 0: sentinel of the active list
    TaskNode* FreeTask;     // slot 1: head of the free list
    int MaxTaskSize;
    int MaxNumTask;
    int NumFreeTask;
    // Creations refused because the pool was full (never reset). Not game
    // state: the whole-game checks read it to tell expected overflows from
    // unexpected ones.
    long RefusedCount = 0;

    TaskList(int capacity, int slotSize);
    ~TaskList();
    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    // Takes a free slot for an object of t bytes, or nullptr when the pool is
    // full. An object larger than the slot is a programming error and stops.
    void* Allocate(std::size_t t);
    // Returns a slot; the slot freed last is handed out first.
    void Release(void* slot);

    int Count() const { return MaxNumTask - NumFreeTask; }
    CTask* First() const;                 // oldest live task or nullptr
    CTask* Next(const CTask* t) const;    // the task after t or nullptr

private:
    unsigned char* block_;
    unsigned char* Slot(int k) const { return block_ + static_cast<std::size_t>(k) * MaxTaskSize; }
};

// Declares the class-level allocation of a family: every class derived from the
// family base takes its slot from the pool `poolVar` (a TaskList* variable).
// A full pool (or no pool at all) gives nullptr and the new-expression then
// constructs nothing.
#define VELMORA_TASK_FAMILY(poolVar)                                              \
public:                                                                           \
    static void* operator new(std::size_t t) noexcept {                           \
        return (poolVar) ? (poolVar)->Allocate(t) : nullptr;                      \
    }                                                                             \
    static void operator delete(void* p) noexcept {                               \
        if (p && (poolVar)) (poolVar)->Release(p);                                 \
    }

// Beside every pooled class: the class fits its family's slot (the slot
// sizes are named in run/Pools.h). Checked again at run time by Allocate.
#define VELMORA_FITS_SLOT(Class, slotSize) \
    static_assert(sizeof(Class) <= static_cast<std::size_t>(slotSize), #Class " outgrows its pool slot")

// Receives an object's state field by field: the headless runner prints it in
// snapshots and hashes it (reals by their exact bits) to compare runs.
class Inspector {
public:
    virtual ~Inspector() = default;
    virtual void Int(const char* name, int64_t v) = 0;
    virtual void Real(const char* name, double v) = 0;
};

class CMover : public CTask {
public:
    double x = 0, y = 0;
    double radius = 0;
    int frameCount = 0;

    explicit CMover(TaskList* list) : CTask(list) {}
    virtual bool Move() = 0;
    virtual void Draw() = 0;
    // Circle test; touching circles do not collide, radius <= 0 never does.
    virtual bool HitTest(const CMover* other) const;
    // Reports every state field (each class adds its own after its base's).
    virtual void Inspect(Inspector& out) const;
    // What an item gives the mover that collects it. Only the ship collects,
    // and items sit below her: they reach her through these.
    virtual void CollectPower(float) {}
    virtual void CollectBomb() {}
    // One frame's hit of a bomb blast that reaches the mover; true if it was
    // hurt. Only bosses take it, and the bomb sits below them.
    virtual bool TakeBombHit() { return false; }
    // Outside the field enlarged by `margin` on every side; the edge is inside.
    bool IsOutsideField(double margin) const {
        return x < -210 - margin || x > 210 + margin || y < -margin || y > 480 + margin;
    }
};

// Per-frame walks. UpdateAll deletes every task whose Move returned false and
// moves tasks created during the walk in the same frame (they are appended).
void UpdateAll(TaskList* pool);
void DrawAll(TaskList* pool);
void DeleteAll(TaskList* pool);

// Walks a pool in list order (oldest first). `f` must not delete the task it
// is given.
template <class T = CTask, class F>
void ForEachTask(TaskList* pool, F&& f) {
    if (!pool) return;
    for (TaskNode* n = pool->ActiveTask->next; n != pool->ActiveTask; n = n->next)
        f(static_cast<T*>(static_cast<CTask*>(n)));
}

// Destroys, in list order, every task of `pool` for which `pred` (given the
// task as a T*) returns true; the task's destructor runs, so enemies drop
// their items. Returns how many were destroyed. `pred` may create objects and
// may act on the task before answering; neither it nor a destructor may remove
// other tasks of this pool.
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
