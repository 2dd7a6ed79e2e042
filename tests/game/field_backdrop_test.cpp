// The first stage's drifting layers, the fights' fields and the ending's
// dawn: where the pieces go, how much of each shows when, and that drawing
// them leaves the run alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "bosses/CBoss.h"
#include "core/CRand.h"
#include "game/BossEntries.h"
#include "game/Dialogue.h"
#include "game/FieldBackdrop.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "run/PhaseIds.h"
#include "run/Pools.h"
#include "support/GameFixture.h"
#include "tools/sim/StateDump.h"

namespace {

// Three layers, sparse to dense, that every drift test below runs over.
const DriftLayer kLayers[] = {
    {10, 320, 180, 130, 4, 25, 11},   // slow and big: two at most
    {50, 620, 220, 90, 3, 30, 23},    // quick: one at a time
    {25, 100, 60, 40, 2, 0, 5},       // dense, never empty
};

// DriftPieces fills a fixed array of at most kMaxDriftPieces and returns how many it wrote. Only
// those are copied out.
std::vector<DriftPiece> Pieces(const DriftLayer& l, int32_t d) {
    DriftPiece out[kMaxDriftPieces];
    const int n = DriftPieces(l, d, out);
    return {out, out + n};
}

TEST(DriftLayer, PiecesStayOnTheFieldAndNeverCrowd) {
    for (const DriftLayer& l : kLayers) {
        // A field 480 high with its pieces spaced one gap apart can hold at most ceil((height +
        // 480) / gap) pieces. For example, height 100 and gap 100 allow (100 + 480 + 99) / 100 =
        // 6.
        const int most = (l.height + 480 + l.gap - 1) / l.gap;
        for (int32_t d = 0; d < 30000; d += 7) {
            const auto pieces = Pieces(l, d);
            ASSERT_LE(static_cast<int>(pieces.size()), std::min(most, kMaxDriftPieces)) << "d " << d;
            for (const DriftPiece& p : pieces) {
                EXPECT_GE(p.x, 20) << "d " << d;
                EXPECT_LE(p.x + l.width, 440) << "d " << d;
                EXPECT_GT(p.y, -l.height) << "d " << d;
                EXPECT_LT(p.y, 480) << "d " << d;
                EXPECT_GE(p.variant, 0);
                EXPECT_LT(p.variant, l.variants);
            }
        }
    }
}

TEST(DriftLayer, PiecesGlideAtTheLayersSpeedWithoutJumping) {
    for (const DriftLayer& l : kLayers) {
        for (int32_t d = 10; d < 20000; d += 13) {
            const auto now = Pieces(l, d), later = Pieces(l, d + 10);
            // Each travel value is truncated on its own before taking the difference, so the step
            // matches integer piece positions. For example, speedTenths 25 and d 10 give 87 - 25 =
            // 62.
            const int step = static_cast<int>(int64_t{d + 10} * l.speedTenths / 10 - int64_t{d} * l.speedTenths / 10);
            // Every piece still on the field ten frames on has moved down by
            // the layer's travel, keeping its place across and its picture.
            for (const DriftPiece& p : now) {
                // Pieces that will have left the bottom of the field by then are not looked for.
                if (p.y + step >= 480) continue;
                const bool found = std::any_of(later.begin(), later.end(), [&](const DriftPiece& q) {
                    return q.x == p.x && q.variant == p.variant && q.y == p.y + step;
                });
                EXPECT_TRUE(found) << "a piece at y " << p.y << " jumped or vanished after d " << d;
            }
        }
    }
}

TEST(DriftLayer, NeighboursDifferAndTheRhythmIsNotTheTilesRepeat) {
    for (const DriftLayer& l : kLayers) {
        // Every piece that ever shows, by its entry into the field.
        std::map<int64_t, DriftPiece> byEntry;
        // A piece's entry is where the travel stood when its top edge was
        // one height above the field: travel - y - height.
        for (int32_t d = 0; d < 60000; d += 1)
            for (const DriftPiece& p : Pieces(l, d)) byEntry.emplace(int64_t{d} * l.speedTenths / 10 - p.y - l.height, p);
        ASSERT_GT(byEntry.size(), 20u);
        int sharing = 0, empty = 0, slots = 0;
        std::set<int> xs;
        int64_t last = -1;
        DriftPiece previous{};
        for (const auto& [entry, p] : byEntry) {
            xs.insert(p.x);
            // Only pieces one gap apart, with no empty slot between them, are compared as
            // neighbours.
            if (last >= 0 && entry - last == l.gap) sharing += p.variant == previous.variant;
            if (last >= 0) {
                slots += static_cast<int>((entry - last) / l.gap);
                empty += static_cast<int>((entry - last) / l.gap) - 1;
            }
            last = entry;
            previous = p;
        }
        EXPECT_EQ(sharing, 0) << "two pieces in a row share a picture";
        // x runs from 20 to 440 - width, which gives 420 - width + 1 possible places.
        const size_t places = static_cast<size_t>(420 - l.width + 1);
        EXPECT_GT(xs.size(), std::min(byEntry.size(), places) / 2) << "the pieces keep to a few places across";
        // The empty share is near what the layer asks for.
        EXPECT_NEAR(100.0 * empty / slots, l.emptyPercent, 8.0);
    }
}

// A fight's field fades in over its first 60 frames (0.5 at frame 30, 0.75 at 45) and is whole in
// later phases. It fades out over 60 frames in the END phases. The third fight has no field.
TEST(BossFields, EachFightHasItsFieldFadingInAndOut) {
    struct Case {
        int32_t phase;
        uint32_t frame;
        BossField field;
        double weight;
    };
    const Case cases[] = {
        {kNoPhase, 500, BossField::None, 0.0},
        {kBoss1Start, 0, BossField::Tabby, 0.0},
        {kBoss1Start, 30, BossField::Tabby, 0.5},
        {kBoss1Start, 400, BossField::Tabby, 1.0},
        {kBoss1Third, 0, BossField::Tabby, 1.0},
        {kBoss1END, 15, BossField::Tabby, 0.75},
        {kBoss1ENDDropped, 60, BossField::Tabby, 0.0},
        {kBoss2Start, 45, BossField::Petra, 0.75},
        {kBoss2Sixth, 9000, BossField::Petra, 1.0},
        {kBoss2END, 30, BossField::Petra, 0.5},
        {kBoss3Start, 100, BossField::None, 0.0},   // beyond the fog: no sky to lay it on
        {kBoss3Eighth, 100, BossField::None, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldOfPhase(c.phase), c.field) << "phase " << c.phase;
        EXPECT_DOUBLE_EQ(BossFieldWeight(c.phase, c.frame), c.weight) << "phase " << c.phase << " frame " << c.frame;
    }
}

// The district shows once the counter passes 8860 or a first-fight phase after its start is
// reached. At 8860 with only the start phase, it does not yet show.
TEST(BossFields, TheDistrictComesWithTabbyNotBefore) {
    struct Case {
        int32_t stageFrame, phase;
        bool district;
    };
    const Case cases[] = {
        {100, kNoPhase, false},      {8859, kNoPhase, false}, {8860, kBoss1Start, false},
        {9500, kBoss1First, true},   {8861, kNoPhase, true},  {16170, kBoss2Start, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DistrictReached(c.stageFrame, c.phase), c.district) << c.stageFrame << " " << c.phase;
}

TEST(Dawn, RisesAsTheLightEbbsAndComesFullWithTheBell) {
    // The ending's steps in the order they play, with their counters.
    struct Step {
        int32_t mode, counter;
    };
    const Step steps[] = {{-550, 0},  {-541, 10}, {-539, 150}, {-537, 300}, {-535, 300}, {-535, 150},
                          {-535, 1},  {-534, 0},  {-520, 0},   {-508, 0},   {-503, 0},   {-502, 0},
                          {-502, 120}, {-502, 240}, {-502, 600}, {-500, 700}, {ModeClear, 0}};
    double previous = 0;
    // Along the ending's steps in order, the dawn weight never falls and stays within 0 to 1.
    for (const Step& s : steps) {
        const double w = DawnWeight(s.mode, s.counter);
        EXPECT_GE(w, previous) << "the dawn went back at step " << s.mode << " counter " << s.counter;
        EXPECT_GE(w, 0.0);
        EXPECT_LE(w, 1.0);
        previous = w;
    }
    EXPECT_EQ(DawnWeight(-539, 299), 0.0) << "under the swell the night is still the night";
    EXPECT_EQ(DawnWeight(-535, 300), 0.0) << "nothing of it the moment the light starts to ebb";
    EXPECT_GT(DawnWeight(-520, 0), 0.0) << "first light through the farewell";
    EXPECT_LT(DawnWeight(-520, 0), 0.5);
    EXPECT_EQ(DawnWeight(-502, 240), 1.0) << "full morning once the bell has rung out";
    EXPECT_EQ(DawnWeight(ModeClear, 0), 1.0);
}

class BackdropDrawing : public GameFixture {
protected:
    // Offscreen rendering is turned off before the base teardown.
    void TearDown() override {
        SetOffscreenRendering(false);
        GameFixture::TearDown();
    }
    // Mean red minus blue over a grid of the field, from the rendered frame.
    double Warmth() {
        // Samples a 10 by 12 grid of the field, every 40 pixels, skipping pixels that fail to
        // read. Each sample takes red from bits 16 to 23 minus blue from the low byte. With no
        // readable pixel the result is 0.
        double sum = 0;
        int n = 0;
        for (int y = 20; y < 480; y += 40)
            for (int x = 40; x < 440; x += 40) {
                unsigned rgb = 0;
                if (ReadScreenPixel(x, y, &rgb) != 0) continue;
                sum += static_cast<int>((rgb >> 16) & 0xff) - static_cast<int>(rgb & 0xff);
                ++n;
            }
        return n ? sum / n : 0;
    }
    double Draw() {
        ClearScreen();
        game->DrawField();
        PresentFrame();
        return Warmth();
    }
};

// The random state and the game state are hashed before and after drawing the layers and must
// match. Drawing takes no random numbers and changes no run state, whether stage 1 early or late,
// with Tabby at frame 30, or at the bell.
TEST_F(BackdropDrawing, LayersDrawNoRandomAndLeaveTheRunAlone) {
    struct Case {
        const char* name;
        int stage, stageFrame, mode;
        bool tabby;
    };
    const Case cases[] = {
        {"early stage 1", 1, 3000, ModePlay, false},
        {"late stage 1", 1, 12000, ModePlay, false},
        {"Tabby's fight", 1, 8860, ModePlay, true},
        {"the bell", 4, 5, -502, false},
    };
    for (const Case& c : cases) {
        NewGame();
        game->stage = c.stage;
        game->stageFrame = c.stageFrame;
        game->mode = c.mode;
        DialogueCounter = 100;
        if (c.tabby) {
            ASSERT_TRUE(SpawnBoss1Entry());
            static_cast<CBoss*>(BossPool->First())->frame = 30;
        }
        SeedRandom(7);
        const uint64_t random = RandomStateHash();
        const uint64_t state = StateHash(*game);
        DrawBackdropLayers(*game, 160);
        EXPECT_EQ(RandomStateHash(), random) << c.name;
        EXPECT_EQ(StateHash(*game), state) << c.name;
    }
}

// The field grows warmer from the night (-539) to first light (-520) to the morning. When Tabby
// enters at frame 0 her field weighs nothing, so warmth stays near the plain field. At frame 100,
// past the 60-frame fade, her amber field makes it clearly warmer.
TEST_F(BackdropDrawing, TheDawnWarmsTheFieldAndTabbysFieldShows) {
    SetOffscreenRendering(true);
    game->stage = 4;
    game->mode = -539;   // under the light swell: the night (its light drawn by the step, not here)
    DialogueCounter = 0;
    const double night = Draw();
    game->mode = -520;
    const double first = Draw();
    game->mode = ModeClear;
    const double morning = Draw();
    EXPECT_GT(first, night + 5) << "first light";
    EXPECT_GT(morning, first + 20) << "the morning";

    NewGame();
    game->stageFrame = 8860;
    const double plain = Draw();
    ASSERT_TRUE(SpawnBoss1Entry());
    const double arriving = Draw();
    EXPECT_NEAR(arriving, plain, 2.0) << "the entry's first frame shows none of the field yet, only the cat";
    // The entry's clock past its fade: the whole amber field shows.
    static_cast<CBoss*>(BossPool->First())->frame = 100;
    const double tabby = Draw();
    EXPECT_GT(tabby, plain + 5);
}

}  // namespace
