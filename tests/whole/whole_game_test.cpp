// Whole runs with the steady bot and an invincible ship, one per difficulty,
// from stage 1 frame 1 through the bosses, the ending and the clear screen:
// the bosses come in their order at the stage frames the timeline implies,
// the run never stalls, and the pools that must never be full never refuse
// an object.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "run/Pools.h"
#include "tools/sim/StateDump.h"
#include "whole/WholeRun.h"

namespace {

// Stage-2 frames are numbered after stage 1's in one line of positions, so
// that the switch at 16210 is one more jump.
constexpr int kStage2 = 100000;

int Position(const scGame& g) { return g.stage == 2 ? kStage2 + g.stageFrame : g.stageFrame; }

// Frames the timeline must evaluate to go from position `from` (already
// evaluated) to `to`, following the script's jumps.
int Evaluations(int from, int to, int difficulty) {
    struct Jump {
        int at, to;
        bool onN, onHEx;
    };
    const Jump jumps[] = {
        {2940, 3530, true, true},   {4050, 6430, true, true},   {7931, 8810, true, true},
        {8890, 9606, true, true},   {10869, 12199, true, false}, {12480, 13190, true, true},
        {16210, kStage2, true, true}, {kStage2 + 3270, kStage2 + 5080, true, true},
    };
    int count = 0;
    for (int f = from; f != to && count < 1000000; ++count) {
        ++f;
        for (const Jump& j : jumps)
            if (f == j.at && (difficulty == 0 ? j.onN : j.onHEx)) f = j.to;
    }
    return count;
}

struct Evaluated {
    int count;      // timeline evaluations so far, this one included
    int position;   // after the frame
    int resumeAt;   // TimelineResumeFrame after the frame
};

// Everything the checks need, gathered frame by frame.
struct Trace {
    std::vector<int> phaseIds{0};             // bossPhaseId, consecutive repeats folded
    std::vector<Evaluated> evaluated;         // every frame in which the timeline ran
    std::vector<std::pair<int, int>> resumes; // (evaluations so far, position) when a hold ended
    int longestStill = 0;                     // most frames with stageFrame and mode unchanged
    std::vector<std::string> stalls;          // frames held with nothing that can release the hold
    std::map<std::string, long> refused;      // creations refused per pool
    bool ended = false;
    int endMode = 0;
};

const char* const kPoolNames[7] = {"ship", "shot", "bullet", "enemy", "effect", "item", "boss"};

class WholeGame : public WholeRunTest, public ::testing::WithParamInterface<int> {
protected:
    Trace PlayToTheEnd(int difficulty) {
        Trace t;
        int prevStage = 1, prevFrame = 0, prevResume = 0, prevMode = 0, still = 0, count = 0;
        SimOptions o;
        o.difficulty = difficulty;
        o.bot = "steady";
        o.invincible = true;
        o.frames = 120000;
        Play(o, [&](int64_t frame, scGame& g) {
            if (g.bossPhaseId != t.phaseIds.back()) t.phaseIds.push_back(g.bossPhaseId);
            bool moved = g.stageFrame != prevFrame || g.stage != prevStage;
            if (prevResume == 0 && prevStage <= 2 && moved) t.evaluated.push_back({++count, Position(g), TimelineResumeFrame});
            if (prevResume != 0 && TimelineResumeFrame == 0) t.resumes.emplace_back(count, Position(g));

            // A hold with no boss and no mid-boss on the field never ends.
            bool holder = BossPool->Count() > 0 || g.mode != 0;
            ForEachTask(EnemyPool, [&](CTask* e) { holder = holder || ClassName(*e) == "CEnemy_m_q"; });
            if (TimelineResumeFrame != 0 && !holder && t.stalls.size() < 5)
                t.stalls.push_back("frame " + std::to_string(frame) + " stageFrame " + std::to_string(g.stageFrame));
            still = (g.stageFrame == prevFrame && g.mode == prevMode) ? still + 1 : 0;
            t.longestStill = std::max(t.longestStill, still);

            for (int p = 0; p < 7; ++p) t.refused[kPoolNames[p]] = (*RunPools[p].pool)->RefusedCount;
            prevStage = g.stage;
            prevFrame = g.stageFrame;
            prevResume = TimelineResumeFrame;
            prevMode = g.mode;
            // The end: the clear screen (or a lost run, which the checks
            // below reject).
            if (g.mode > 0) {
                t.ended = true;
                t.endMode = g.mode;
                g.Finished = true;
            }
        });
        return t;
    }
};

// The evaluation (count and resume value) in which the timeline first stood
// at `position` after `from`'s count, or nullptr.
const Evaluated* FirstAt(const Trace& t, int position, int afterCount) {
    for (const Evaluated& e : t.evaluated)
        if (e.count > afterCount && e.position == position) return &e;
    return nullptr;
}

// Where the hold before `count` ended: (count, position), or the run's start.
std::pair<int, int> LastResumeBefore(const Trace& t, int count) {
    std::pair<int, int> r{0, 0};
    for (const auto& resume : t.resumes)
        if (resume.first < count) r = resume;
    return r;
}

TEST_P(WholeGame, BossesArriveInOrderAtTheirFramesAndNothingStalls) {
    const int d = GetParam();
    Trace t = PlayToTheEnd(d);
    ASSERT_TRUE(t.ended) << "the run did not reach the end of the game";

    // Phase ids: boss 1 (no fourth attack on N), then each later boss that
    // exists with its whole chain.
    std::vector<int> expected = {0, 1, 2, 3, 4, 5, 6};
    if (d != 0) expected.insert(expected.end(), {7, 8});
    expected.insert(expected.end(), {9, 10, 0});
    bool boss2 = std::any_of(t.phaseIds.begin(), t.phaseIds.end(), [](int id) { return id > 100 && id < 200; });
    if (boss2) {
        for (int id = 101; id <= 113; ++id) expected.push_back(id);
        expected.push_back(0);
    }
    // The last boss, then the ending keeps her exit phase (217) to the end.
    for (int id = 201; id <= 217; ++id)
        if (d != 0 || (id != 213 && id != 214)) expected.push_back(id);
    EXPECT_EQ(t.phaseIds, expected);

    // Each boss (and the mid-boss) enters after exactly the evaluations the
    // script implies since the timeline last resumed.
    struct Landmark {
        const char* what;
        int position;       // the frame whose evaluation brings it
        int resumeAt;       // TimelineResumeFrame it sets; 0 when it does not exist yet
        int positionAfter;  // stageFrame after that frame (boss 1 adds one)
    };
    std::vector<Landmark> landmarks = {
        {"boss 1", 8860, 8861, 8861},
        {"boss 2", 16170, boss2 ? 16171 : 0, 16170},
        {"stage 2", kStage2, 0, kStage2},
        {"mid-boss", kStage2 + 1260, 1261, kStage2 + 1260},
        {"boss 3", kStage2 + (d == 2 ? 10100 : 9140), d == 2 ? 10101 : 9141, kStage2 + (d == 2 ? 10100 : 9140)},
    };
    int after = 0;
    for (const Landmark& l : landmarks) {
        const Evaluated* e = FirstAt(t, l.positionAfter, after);
        ASSERT_NE(e, nullptr) << l.what << " never reached";
        auto [refCount, refPosition] = LastResumeBefore(t, e->count);
        EXPECT_EQ(e->count - refCount, Evaluations(refPosition, l.position, d))
            << l.what << ": evaluations since the timeline resumed at " << refPosition;
        EXPECT_EQ(e->resumeAt, l.resumeAt) << l.what;
        after = e->count;
    }
    // Boss 1 is met after 5011 evaluated frames of stage 1.
    EXPECT_EQ(Evaluations(0, 8860, d), 5011);

    EXPECT_TRUE(t.stalls.empty()) << t.stalls.front();
    // The longest still stretch is a dialogue line waiting for a press or a
    // scripted pause of the conversation; nothing near 20 seconds.
    EXPECT_LT(t.longestStill, 1200);
    EXPECT_EQ(t.endMode, ModeClear) << "the run ends on the clear screen";

    // Full pools are part of the game for shots, bullets, effects and items;
    // the ship, enemy and boss pools are sized never to be full.
    for (const char* pool : {"ship", "enemy", "boss"}) EXPECT_EQ(t.refused[pool], 0) << pool << " pool refused objects";
    for (const auto& [pool, n] : t.refused) RecordProperty(std::string("refused_") + pool, static_cast<int>(n));
}

INSTANTIATE_TEST_SUITE_P(EveryDifficulty, WholeGame, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0 ? "N" : i.param == 1 ? "H" : "EX");
                         });

}  // namespace
