// The per-key press queue: whatever happens between two reads, every press is
// read as a frame of its own, with a released frame before the next press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/PressQueue.h"

namespace {

// Events between two reads ('d' down, 'u' up, 'D'/'U' the same key through a
// second source sharing its code), then what that read must give.
struct Step {
    const char* events;
    bool read;
};

struct QueueCase {
    const char* what;
    std::vector<Step> steps;
};

const QueueCase kCases[] = {
    {"a tap shorter than a frame is read once", {{"du", true}, {"", false}, {"", false}}},
    {"two taps between reads", {{"dudu", true}, {"", false}, {"", true}, {"", false}}},
    {"three taps between reads", {{"dududu", true}, {"", false}, {"", true}, {"", false}, {"", true}, {"", false}}},
    {"a press held across frames", {{"d", true}, {"", true}, {"", true}, {"u", false}, {"", false}}},
    {"released and pressed again within a frame while held",
     {{"d", true}, {"", true}, {"ud", false}, {"", true}, {"", true}, {"u", false}}},
    {"tapped twice within a frame while held, then let go",
     {{"d", true}, {"udu", false}, {"", true}, {"", false}}},
    {"tapped within a frame while held, still held",
     {{"d", true}, {"udud", false}, {"", true}, {"", false}, {"", true}, {"", true}}},
    {"pressed again before the queued press is read", {{"du", true}, {"d", false}, {"", true}, {"", true}, {"u", false}}},
    {"a release without its press (held before start-up)", {{"u", false}, {"", false}, {"d", true}}},
    {"a second key on the same code is a press of its own",
     {{"d", true}, {"D", false}, {"u", true}, {"", true}, {"U", false}}},
};

void Feed(PressQueue& q, int key, const char* events) {
    for (const char* e = events; *e; ++e) {
        if (*e == 'd' || *e == 'D') q.Down(key);
        if (*e == 'u' || *e == 'U') q.Up(key);
    }
}

}  // namespace

TEST(PressQueue, EveryPressIsReadAsAFrameOfItsOwn) {
    for (const QueueCase& c : kCases) {
        PressQueue q(8);
        std::string got, want;
        for (const Step& s : c.steps) {
            Feed(q, 3, s.events);
            got += q.Read(3) ? '1' : '0';
            want += s.read ? '1' : '0';
            EXPECT_FALSE(q.Read(4)) << c.what << ": a key nobody touched";
        }
        EXPECT_EQ(want, got) << c.what;
    }
}

// Keys queue apart: a tap of one while another is held changes nothing of
// the held one.
TEST(PressQueue, KeysAreIndependent) {
    PressQueue q(4);
    q.Down(0);
    q.Down(1), q.Up(1), q.Down(1), q.Up(1);
    std::string held, tapped;
    for (int f = 0; f < 4; ++f) {
        held += q.Read(0) ? '1' : '0';
        tapped += q.Read(1) ? '1' : '0';
    }
    EXPECT_EQ("1111", held);
    EXPECT_EQ("1010", tapped);
}

TEST(PressQueue, ClearForgetsPressesAndHeldKeysAndOutOfRangeIsIgnored) {
    PressQueue q(2);
    q.Down(0), q.Up(0), q.Down(0), q.Down(1);
    q.Clear();
    EXPECT_FALSE(q.Read(0));
    EXPECT_FALSE(q.Read(1));
    q.Down(-1), q.Down(2), q.Up(7);
    EXPECT_FALSE(q.Read(-1));
    EXPECT_FALSE(q.Read(2));
    EXPECT_FALSE(q.Read(0));
}
