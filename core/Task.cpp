/*
 * Runs the fixed pools. Each pool is one 16-byte-aligned block of capacity + 2 slots. Slot 0 is
 * the sentinel of a circular doubly linked list of live tasks. Slot 1 heads a ring of free slots
 * linked through their first bytes. Allocate and Release take and return slots right after that
 * head. CTask's constructor and destructor link and unlink a task in the active list. The walks
 * update, draw or delete the live tasks in list order.
 */
#include "core/Task.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
// A programming error (an oversized class, a double release): report and stop.
[[noreturn]] void Fail(const char* expr, int line) {
    std::fprintf(stderr, "Assertion failed: %s, file Task, line %d\n", expr, line);
    std::abort();
}

// Free slots are linked through their first bytes.
void*& FreeLink(void* slot) { return *static_cast<void**>(slot); }
}  // namespace

TaskList::TaskList(int capacity, int slotSize)
    : MaxTaskSize(slotSize), MaxNumTask(capacity), NumFreeTask(capacity) {
    // Slots hold objects with doubles and vtables: keep them 16-byte aligned.
    MaxTaskSize = (MaxTaskSize + 15) & ~15;
    block_ = static_cast<unsigned char*>(
        ::operator new[](static_cast<std::size_t>(capacity + 2) * MaxTaskSize, std::align_val_t(16)));
    ActiveTask = new (Slot(0)) TaskNode;
    ActiveTask->prev = ActiveTask->next = ActiveTask;
    FreeTask = reinterpret_cast<TaskNode*>(Slot(1));
    // Slots 2..capacity+1 form the ring after the head, and the last links back to slot 1. The
    // head itself is never handed out.
    for (int k = 1; k <= capacity; ++k) FreeLink(Slot(k)) = Slot(k + 1);
    FreeLink(Slot(capacity + 1)) = Slot(1);
}

TaskList::~TaskList() { ::operator delete[](block_, std::align_val_t(16)); }

void* TaskList::Allocate(std::size_t t) {
    if (t > static_cast<std::size_t>(MaxTaskSize)) Fail("t<=(size_t)task_list->MaxTaskSize", 43);
    if (NumFreeTask <= 0) {
        ++RefusedCount;
        return nullptr;
    }
    void* head = FreeTask;
    // While NumFreeTask is above zero, the slot after the head is a real free slot, never the
    // head.
    void* slot = FreeLink(head);
    FreeLink(head) = FreeLink(slot);
    --NumFreeTask;
    return slot;
}

void TaskList::Release(void* slot) {
    void* head = FreeTask;
    // The released slot goes right after the head, so it is the next one handed out.
    FreeLink(slot) = FreeLink(head);
    FreeLink(head) = slot;
    ++NumFreeTask;
    // Releasing more slots than were taken pushes the count past capacity and stops the program.
    if (!(NumFreeTask <= MaxNumTask)) Fail("task_list->NumFreeTask<=task_list->MaxNumTask", 93);
}

CTask* TaskList::First() const {
    return ActiveTask->next == ActiveTask ? nullptr : static_cast<CTask*>(ActiveTask->next);
}

CTask* TaskList::Next(const CTask* t) const {
    return t->next == ActiveTask ? nullptr : static_cast<CTask*>(t->next);
}

CTask::CTask(TaskList* list) : owner(list) {
    TaskNode* s = list->ActiveTask;
    prev = s->prev;
    next = s;
    // Linking just before the sentinel appends the task, so a walk already under way still reaches
    // it this frame.
    s->prev->next = this;
    s->prev = this;
}

CTask::~CTask() {
    prev->next = next;
    next->prev = prev;
}

bool CMover::HitTest(const CMover* other) const {
    if (!other) return false;
    if (other->radius <= 0 || radius <= 0) return false;
    double s = (radius + other->radius) * (radius + other->radius);
    double d = (x - other->x) * (x - other->x) + (y - other->y) * (y - other->y);
    // Squared distances avoid a square root. With the strict test, radii 3 and 4 with centres 7
    // apart give 49 > 49, false.
    return s > d;
}

void CMover::Inspect(Inspector& out) const {
    out.Real("x", x);
    out.Real("y", y);
    out.Real("radius", radius);
    out.Int("frameCount", frameCount);
}

void UpdateAll(TaskList* pool) {
    if (!pool) return;
    TaskNode* s = pool->ActiveTask;
    for (TaskNode* q = s->next; q != s; q = q->next) {
        if (!static_cast<CMover*>(static_cast<CTask*>(q))->Move()) {
            // The predecessor is kept because the delete unlinks q. Resuming from it visits the
            // task that followed the deleted one.
            TaskNode* p = q->prev;
            delete static_cast<CTask*>(p->next);
            q = p;
        }
    }
}

void DrawAll(TaskList* pool) {
    if (!pool) return;
    TaskNode* s = pool->ActiveTask;
    for (TaskNode* q = s->next; q != s; q = q->next)
        static_cast<CMover*>(static_cast<CTask*>(q))->Draw();
}

void DeleteAll(TaskList* pool) {
    if (!pool) return;
    TaskNode* s = pool->ActiveTask;
    TaskNode* p = s->next;
    while (p != s) {
        // Each delete unlinks p, so the next task is found again from the saved predecessor.
        TaskNode* before = p->prev;
        delete static_cast<CTask*>(p);
        p = before->next;
    }
}
