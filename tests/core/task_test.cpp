#include <gtest/gtest.h>

#include <vector>

#include "core/Task.h"

namespace {
TaskList* TestPool = nullptr;

// A mover that records its moves and can be told to leave or to spawn.
class Probe : public CMover {
    VELMORA_TASK_FAMILY(TestPool)
public:
    int id;
    bool stay = true;
    int spawnId = -1;          // creates another probe during Move
    Probe* victim = nullptr;   // deletes another probe during Move
    std::vector<int>* log;
    Probe(int id_, std::vector<int>* log_) : CMover(TestPool), id(id_), log(log_) {}
    bool Move() override {
        log->push_back(id);
        if (spawnId >= 0) {
            new Probe(spawnId, log);
            spawnId = -1;
        }
        if (victim) {
            delete victim;
            victim = nullptr;
        }
        return stay;
    }
    void Draw() override {}
};

class Oversized : public CMover {
    VELMORA_TASK_FAMILY(TestPool)
public:
    char payload[512];
    Oversized() : CMover(TestPool) {}
    bool Move() override { return true; }
    void Draw() override {}
};

struct TaskPool : ::testing::Test {
    std::vector<int> log;
    void SetUp() override { TestPool = new TaskList(4, 128); }
    void TearDown() override {
        DeleteAll(TestPool);
        delete TestPool;
        TestPool = nullptr;
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        ForEachTask<Probe>(TestPool, [&](Probe* p) { ids.push_back(p->id); });
        return ids;
    }
};
}  // namespace

TEST_F(TaskPool, FullPoolYieldsNothingAndFreedSlotsAreReusedLastFirst) {
    Probe* a = new Probe(1, &log);
    Probe* b = new Probe(2, &log);
    Probe* c = new Probe(3, &log);
    Probe* d = new Probe(4, &log);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_EQ(nullptr, new Probe(5, &log));
    EXPECT_EQ(0, TestPool->NumFreeTask);
    // Slots are handed out in address order at first.
    EXPECT_LT(static_cast<void*>(a), static_cast<void*>(b));
    EXPECT_LT(static_cast<void*>(b), static_cast<void*>(c));
    void* slotA = a;
    void* slotB = b;
    delete a;
    delete b;
    EXPECT_EQ(slotB, static_cast<void*>(new Probe(6, &log)));
    EXPECT_EQ(slotA, static_cast<void*>(new Probe(7, &log)));
    EXPECT_EQ((std::vector<int>{3, 4, 6, 7}), Ids());
}

TEST_F(TaskPool, WalkMovesNewTasksInTheSameFrameAndDeletesLeavers) {
    Probe* a = new Probe(1, &log);
    Probe* b = new Probe(2, &log);
    a->spawnId = 9;
    b->stay = false;
    UpdateAll(TestPool);
    EXPECT_EQ((std::vector<int>{1, 2, 9}), log);
    EXPECT_EQ((std::vector<int>{1, 9}), Ids());
    EXPECT_EQ(2, TestPool->Count());
}

TEST_F(TaskPool, MoveMayDeleteAnotherTaskOfItsPool) {
    Probe* a = new Probe(1, &log);
    Probe* b = new Probe(2, &log);
    new Probe(3, &log);
    a->victim = b;
    UpdateAll(TestPool);
    EXPECT_EQ((std::vector<int>{1, 3}), log);
    EXPECT_EQ((std::vector<int>{1, 3}), Ids());
}

TEST_F(TaskPool, DeletingTheOnlyTaskLeavesTheSentinelLinkedToItself) {
    Probe* a = new Probe(1, &log);
    a->stay = false;
    UpdateAll(TestPool);
    EXPECT_EQ(TestPool->ActiveTask, TestPool->ActiveTask->next);
    EXPECT_EQ(TestPool->ActiveTask, TestPool->ActiveTask->prev);
    EXPECT_EQ(TestPool->MaxNumTask, TestPool->NumFreeTask);
}

TEST_F(TaskPool, CapacityOneHoldsOneTaskUntilItIsDeleted) {
    delete TestPool;
    TestPool = new TaskList(1, 128);
    Probe* a = new Probe(1, &log);
    ASSERT_NE(nullptr, a);
    EXPECT_EQ(nullptr, new Probe(2, &log));
    delete a;
    EXPECT_NE(nullptr, new Probe(3, &log));
}

TEST_F(TaskPool, DeleteAllEmptiesThePool) {
    for (int i = 0; i < 4; ++i) new Probe(i, &log);
    DeleteAll(TestPool);
    EXPECT_EQ(4, TestPool->NumFreeTask);
    EXPECT_EQ(nullptr, TestPool->First());
}

// The sweep reads each task's successor before asking about it: a task the
// question creates behind a later one is asked about in the same sweep, one
// created while the last task is asked about is not. Removed tasks are
// destroyed and their slots returned.
TEST_F(TaskPool, SweepRemovesMatchesInListOrderAndSeesTasksAppendedBehindTheCurrentOne) {
    new Probe(1, &log);
    new Probe(2, &log);
    new Probe(3, &log);
    std::vector<int> asked;
    const int removed = RemoveTasksWhere<Probe>(TestPool, [&](Probe* p) {
        asked.push_back(p->id);
        if (p->id == 1) new Probe(4, &log);   // behind 3: asked about too
        if (p->id == 4) new Probe(5, &log);   // behind the last: not asked about
        return p->id % 2 == 0;
    });
    EXPECT_EQ(2, removed);
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4}), asked);
    EXPECT_EQ((std::vector<int>{1, 3, 5}), Ids());
    EXPECT_EQ(1, TestPool->NumFreeTask);
    EXPECT_EQ(0, RemoveTasksWhere<Probe>(nullptr, [](Probe*) { return true; })) << "no pool, nothing to sweep";
}

TEST(TaskPoolDeath, OversizedClassAndDoubleReleaseStopTheProgram) {
    TestPool = new TaskList(2, 128);
    EXPECT_DEATH(new Oversized(), "t<=\\(size_t\\)task_list->MaxTaskSize");
    void* slot = TestPool->Allocate(16);
    TestPool->Release(slot);
    EXPECT_DEATH(TestPool->Release(slot), "task_list->NumFreeTask<=task_list->MaxNumTask");
    delete TestPool;
    TestPool = nullptr;
}

TEST(MoverHitTest, StrictCircleTest) {
    TaskList pool(4, 128);
    TestPool = &pool;
    std::vector<int> log;
    Probe a(0, &log), b(0, &log);   // constructed in place: only HitTest is used
    struct Case { double ra, rb, dx, dy; bool hit; };
    const Case cases[] = {
        {3, 4, 7, 0, false},     // touching exactly: no hit
        {3, 4, 6.999, 0, true},
        {1, 4, 3, 4, false},     // touching on a diagonal (distance 5)
        {1.5, 4, 3, 4, true},
        {0, 4, 0, 0, false},     // radius 0 never collides
        {3, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        a.x = 10; a.y = 20; a.radius = c.ra;
        b.x = 10 + c.dx; b.y = 20 + c.dy; b.radius = c.rb;
        EXPECT_EQ(c.hit, a.HitTest(&b)) << c.ra << " " << c.rb << " " << c.dx << " " << c.dy;
        EXPECT_EQ(c.hit, b.HitTest(&a));
    }
    EXPECT_FALSE(a.HitTest(nullptr));
    TestPool = nullptr;
}
