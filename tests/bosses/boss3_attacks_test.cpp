// Boss 3's attacks, frame by frame: when each one first fires, what fires at
// full HP, and what joins as the HP falls or the time runs low. The field is
// emptied before every frame, so what the bullet pool holds after a frame is
// exactly what the boss made in it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BossFixture.h"
#include "bosses/boss3/Boss3Fifth.h"
#include "bosses/boss3/Boss3First.h"
#include "bosses/boss3/Boss3Forth.h"
#include "bosses/boss3/Boss3Second.h"
#include "bosses/boss3/Boss3Sixth.h"
#include "bosses/boss3/Boss3Third.h"
#include "bosses/boss3/CBBullet.h"
#include "bosses/boss3/CBBullet1.h"
#include "bosses/boss3/CBBullet2.h"
#include "effects/CBossEffect.h"
#include "support/RandomDraws.h"

namespace bosses_test {
namespace {

// Bullets made in one frame, by kind.
using Made = std::map<int, int>;

// Every test here counts bullets by kind, frame by frame. Step clears the bullet pool, optionally
// pins hp, runs one frame and counts what the pool then holds. FramesWith repeats Step until the
// boss frame reaches `last`.
class Boss3AttackTest : public BossFixture {
protected:
    void SetUp() override {
        BossFixture::SetUp();
        // The ship is put at x = 120 for every test.
        SimInvincible = true;
        game->ship->x = 120;
    }
    // One frame from an empty field; hp held at `hp` when it is not -1.
    Made Step(CBoss* boss, int32_t hp = -1) {
        DeleteAll(BulletPool);
        // Pinning hp before every frame keeps an attack's HP-dependent layers fixed. With the
        // default -1, hp is left as the previous frame's hits made it.
        if (hp >= 0) boss->hp = hp;
        Frame();
        Made made;
        for (CBullet* b : TasksOf<CBullet>(BulletPool)) made[b->kind] += 1;
        return made;
    }
    // The frames up to `last` on which the boss made any bullet of `kind`.
    std::vector<uint32_t> FramesWith(CBoss* boss, int kind, uint32_t last, int32_t hp = -1) {
        std::vector<uint32_t> out;
        // The frame is read after each step. Starting from frame 0 and last = 400, the recorded
        // frames run from 1 to 400.
        while (boss->frame < last)
            if (Step(boss, hp).count(kind)) out.push_back(boss->frame);
        return out;
    }
};

TEST_F(Boss3AttackTest, FirstKeepsItsHeightFiresAColumnFromFrame1AndRingsFrom60) {
    // Difficulty must be set before the boss is made, since it takes effect only from there on.
    Difficulty = 2;
    auto* boss = new Boss3First(0, 100);
    Made first = Step(boss);
    EXPECT_EQ(1, first[1]) << "the column's orb on frame 1";
    std::vector<uint32_t> rings;
    while (boss->frame < 900) {
        if (Step(boss).count(75)) rings.push_back(boss->frame);
        // The height is checked on every frame, while x may change.
        ASSERT_EQ(100.0, boss->y) << "frame " << boss->frame;
    }
    ASSERT_FALSE(rings.empty());
    EXPECT_EQ(60u, rings.front());
    EXPECT_NE(0.0, boss->x) << "she did dash sideways";
}

TEST_F(Boss3AttackTest, SecondWaits150FramesThenOnNPlaces56BulletsOfEachFigure) {
    auto* boss = new Boss3Second(0, 180);
    int made = 0;
    // Nothing of any kind may appear on frames 1 to 150, so every kind's count is summed into one
    // total.
    while (boss->frame < 150) {
        for (auto [kind, n] : Step(boss)) made += n;
    }
    EXPECT_EQ(0, made);
    Made cycle;
    while (boss->frame < 300)
        for (auto [kind, n] : Step(boss)) cycle[kind] += n;
    EXPECT_EQ(56, cycle[21]) << "pentagram";
    EXPECT_EQ(56, cycle[22]) << "circles";
}

TEST_F(Boss3AttackTest, ThirdOnNAtFullHpFiresSingleSpokesAndOneFourRingBurstEvery300) {
    auto* boss = new Boss3Third(0, 110);
    std::vector<uint32_t> bursts;
    while (boss->frame < 1000) {
        // hp 2700 is held on every frame, so this test only pins what the attack does at that hp.
        Made m = Step(boss, 2700);
        // Before frame 128 the single spokes are not yet required, and odd frames are not checked.
        if (boss->frame >= 128 && boss->frame % 2 == 0) {
            ASSERT_EQ(1, m[22]) << "frame " << boss->frame;
        }
        // A burst is recognised by either of its kinds, so a burst missing one kind still shows up
        // and then fails the counts.
        if (m.count(7) || m.count(121)) {
            bursts.push_back(boss->frame);
            EXPECT_EQ(24, m[7]);
            EXPECT_EQ(8, m[121]) << "the last ring is the large kind";
        }
    }
    EXPECT_EQ((std::vector<uint32_t>{300, 600, 900}), bursts);
}

TEST_F(Boss3AttackTest, ThirdRunningOutOfTimeTurnsToStageTwoOnTheNextMultipleOf32) {
    auto* boss = new Boss3Third(0, 110);
    Step(boss, 2700);
    // Frames 1 to 31 must still report stage 0. The switch may only land on frame 32, the next
    // multiple of 32.
    boss->timeLeft = 905;   // below 901 four frames on
    while (boss->frame < 31) Step(boss, 2700);
    EXPECT_EQ(0, boss->Stage());
    Step(boss, 2700);   // 32
    EXPECT_EQ(2, boss->Stage());
}

struct ForthCase {
    int difficulty;
    uint32_t firstRing;
};

class Boss3ForthTest : public Boss3AttackTest, public ::testing::WithParamInterface<ForthCase> {};

TEST_P(Boss3ForthTest, FanFrom120RingsFromTheirFirstBeatSideStreamsOnlyAfter900HpLost) {
    Difficulty = GetParam().difficulty;
    auto* boss = new Boss3Forth(0, 110);
    std::vector<uint32_t> fans, rings;
    while (boss->frame < 300) {
        // hp 3000 is held through frame 300, so the side stream's kind 21 must stay absent while
        // fans and rings are timed.
        Made m = Step(boss, 3000);
        if (m.count(101) || m.count(102)) fans.push_back(boss->frame);
        if (m.count(20)) rings.push_back(boss->frame);
        EXPECT_EQ(0, m[21]) << "no side stream at full HP";
    }
    ASSERT_FALSE(fans.empty());
    EXPECT_EQ(120u, fans.front());
    ASSERT_FALSE(rings.empty());
    EXPECT_EQ(GetParam().firstRing, rings.front());
    // FramesWith goes on from frame 300, first to 400 at 2101 HP, then to 500 at 2100. That is
    // exactly 3000 - 900, the threshold being pinned.
    EXPECT_FALSE(FramesWith(boss, 21, 400, 2101).size()) << "2101 HP: still none";
    EXPECT_FALSE(FramesWith(boss, 21, 500, 2100).empty()) << "900 HP lost";
}

// The first ring lands on frame 240 on N and H, and on 243 on EX.
INSTANTIATE_TEST_SUITE_P(Difficulties, Boss3ForthTest,
                         ::testing::Values(ForthCase{0, 240}, ForthCase{1, 240}, ForthCase{2, 243}),
                         [](const ::testing::TestParamInfo<ForthCase>& info) {
                             // Gives suite names such as "D0" and "D2".
                             return std::string("D") += std::to_string(info.param.difficulty);
                         });

TEST_F(Boss3AttackTest, SixthOnExFiresOnlyLayerAAtFullHpUntilFrame3960ThenEverything) {
    Difficulty = 2;
    auto* boss = new Boss3Sixth(0, 110);
    Made seen;
    // Through frame 3959 at 4000 HP, the only kind seen may be 12.
    while (boss->frame < 3959)
        for (auto [kind, n] : Step(boss, 4000)) seen[kind] += n;
    EXPECT_EQ((std::vector<int>{12}), [&] {
        std::vector<int> kinds;
        for (auto [kind, n] : seen) kinds.push_back(kind);
        return kinds;
    }());
    // Frame 3960 must make exactly one kind-4 effect, the release. The bullets of that frame seed
    // `late`.
    Made late = Step(boss, 4000);   // 3960
    int releases = 0;
    for (CBossEffect* e : TasksOf<CBossEffect>(EffectPool)) releases += e->kind == 4;
    EXPECT_EQ(1, releases) << "the release, once";
    while (boss->frame < 3990)
        for (auto [kind, n] : Step(boss, 4000)) late[kind] += n;
    // Each of the five kinds must appear at least once in frames 3960 to 3990.
    for (int kind : {12, 2, 22, 62, 7}) EXPECT_GT(late[kind], 0) << "kind " << kind;
    for (CBossEffect* e : TasksOf<CBossEffect>(EffectPool)) EXPECT_NE(4, e->kind) << "no second release";
}

TEST_F(Boss3AttackTest, SixthOnNFiresLayerDEveryNineFrames) {
    auto* boss = new Boss3Sixth(0, 110);
    // hp is held at 1600. Frames 1 to 400 contain floor(400 / 9) = 44 multiples of 9, so each must
    // fire and no other may.
    const std::vector<uint32_t> frames = FramesWith(boss, 62, 400, 1600);
    EXPECT_EQ(44u, frames.size()) << "every 9th frame up to 400";
    for (uint32_t f : frames) EXPECT_EQ(0u, f % 9) << f;
}

// The rising sprite's number is drawn every frame, room or not, so a full
// effect pool does not shift the attack's later draws.
TEST_F(Boss3AttackTest, FifthDrawsTheRisingSpritesNumberAlsoWithAFullEffectPool) {
    auto draws = [&](bool fullEffects) {
        NewGame();
        TimelineResumeFrame = 1;
        Difficulty = 1;
        auto* boss = new Boss3Fifth(0, 70);
        // The loop keeps creating effects until the allocation yields null, which leaves the
        // effect pool with no room.
        if (fullEffects)
            while (new CBossEffect(7, 0, 0, 0)) {
            }
        boss->frame = 30;   // between rows and dashes
        return DrawsOf([&] { boss->Move(); });
    };
    // The draw count must be the same with and without room in the pool.
    EXPECT_EQ(1, draws(false));
    EXPECT_EQ(1, draws(true));
}

}  // namespace
}  // namespace bosses_test
