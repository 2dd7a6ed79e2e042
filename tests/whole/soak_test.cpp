// A soak: 200,000 frames (about an hour of play) of random input with an
// invincible ship, run after run. The heap must stay flat from the first
// 10,000 frames to the last 10,000, apart from the replay logs, which grow by
// design (two words a frame). Each run goes to the end of what the stages
// hold, then the next begins. .ci/run also runs it under AddressSanitizer.
#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "run/Pools.h"
#include "whole/WholeRun.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ASAN 1
#endif
#ifdef VELMORA_ASAN
#include <sanitizer/allocator_interface.h>
#endif

namespace {

constexpr int64_t kSoakFrames = 200000;
constexpr int64_t kWindow = 10000;

// Bytes of heap in use (the sanitizer's allocator has its own count).
size_t HeapInUse() {
#ifdef VELMORA_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;   // small blocks and mapped big ones
#endif
}

size_t RssBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

class Soak : public WholeRunTest {};

TEST_F(Soak, RandomInputForAnHourKeepsMemoryFlat) {
    int64_t total = 0;
    size_t firstHeap = 0, lastHeap = 0, firstRss = 0, lastRss = 0;
    int runs = 0;
    uint32_t seed = 1;
    while (total < kSoakFrames) {
        SimOptions o;
        o.difficulty = runs % 3;
        o.bot = "random";
        o.seed = seed++;
        o.invincible = true;
        o.frames = kSoakFrames - total;
        const int64_t base = total;
        SimResult r = Play(o, [&](int64_t frame, scGame& g) {
            int64_t at = base + frame;
            // The logs are the run's recording: counted apart.
            size_t logs = (g.inputLog.capacity() + g.seedLog.capacity()) * sizeof(int32_t);
            size_t heap = HeapInUse() - std::min(HeapInUse(), logs);
            if (at <= kWindow) {
                firstHeap = std::max(firstHeap, heap);
                firstRss = std::max(firstRss, RssBytes());
            } else if (at > kSoakFrames - kWindow) {
                lastHeap = std::max(lastHeap, heap);
                lastRss = std::max(lastRss, RssBytes());
            }
            // Past the last thing the stages hold, start the next run.
            if (g.mode > 0 || (g.stage == 2 && g.stageFrame > 10200 && BossPool->Count() == 0)) g.Finished = true;
        });
        ASSERT_GT(r.framesRun, 0);
        total += r.framesRun;
        ++runs;
    }
    std::printf("soak: %lld frames in %d runs; heap %zu -> %zu bytes, rss %zu -> %zu kB\n",
                static_cast<long long>(total), runs, firstHeap, lastHeap, firstRss / 1024, lastRss / 1024);
    EXPECT_EQ(total, kSoakFrames);
    // Flat: no more than 256 kB more heap at the end than at the start.
    EXPECT_LE(lastHeap, firstHeap + 256 * 1024);
    EXPECT_LE(lastRss, firstRss + 16 * 1024 * 1024);
}

}  // namespace
