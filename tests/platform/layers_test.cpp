// Draw layers: kept draws stack by layer when flushed, each with the drawing
// state it was made with, and a present never loses them.
#include "platform/Layers.h"

#include "tests/platform/PlatformFixture.h"

class DrawLayersTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Start(Backend::Offscreen);
        ClearScreen();
    }
    void TearDown() override {
        SetDrawLayer(0);
        SetBlendMode(BlendNone, 255);
        PlatformFixture::TearDown();
    }
};

TEST_F(DrawLayersTest, LayersStackInOrderWhateverOrderTheyWereDrawnIn) {
    // Drawn top layer first, the immediate one last: the picture is stacked
    // 0 < 1 < 2, and within a layer the later draw is on top.
    SetDrawLayer(2);
    DrawBox(10, 10, 20, 20, kRed, 1);
    SetDrawLayer(1);
    DrawBox(15, 10, 25, 20, kGreen, 1);
    DrawBox(22, 10, 30, 20, kBlue, 1);
    SetDrawLayer(0);
    DrawBox(0, 10, 40, 20, GetColor(255, 255, 255), 1);
    // Nothing of the kept draws is in the picture before the flush.
    FlushDrawLayers();
    EXPECT_EQ(0, GetDrawLayer()) << "the flush leaves the caller drawing at once";
    PresentFrame();
    EXPECT_EQ(0xFFFFFFu, Pixel(5, 15));
    EXPECT_EQ(kRed, Pixel(12, 15));
    EXPECT_EQ(kRed, Pixel(17, 15)) << "layer 2 over layer 1";
    EXPECT_EQ(kGreen, Pixel(21, 15));
    EXPECT_EQ(kBlue, Pixel(23, 15)) << "the later draw of a layer on top";
    EXPECT_EQ(0xFFFFFFu, Pixel(35, 15));
}

TEST_F(DrawLayersTest, KeptDrawUsesTheStateOfItsMomentAndTheFlushKeepsTheCurrentOne) {
    SetDrawLayer(1);
    SetBlendMode(BlendAlpha, 128);
    DrawBox(10, 10, 20, 20, GetColor(255, 255, 255), 1);
    SetBlendMode(BlendAdd, 255);
    SetDrawLayer(0);
    FlushDrawLayers();
    // The add blend set before the flush is still in force after it.
    DrawBox(30, 10, 40, 20, GetColor(0, 40, 0), 1);
    DrawBox(30, 10, 40, 20, GetColor(0, 40, 0), 1);
    PresentFrame();
    EXPECT_NEAR(128, Channel(Pixel(15, 15), 16), 2) << "drawn at the alpha it was kept with";
    EXPECT_EQ(0x005000u, Pixel(35, 15)) << "two added boxes after the flush";
}

TEST_F(DrawLayersTest, PresentSendsWhatWasNotFlushedAndTheNextFrameStartsEmpty) {
    DrawLayerScope scope(3);
    DrawBox(10, 10, 20, 20, kRed, 1);
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(15, 15));
    EXPECT_EQ(0, GetDrawLayer());
    ClearScreen();
    FlushDrawLayers();
    PresentFrame();
    EXPECT_EQ(kBlack, Pixel(15, 15)) << "a kept draw is sent once";
}

TEST_F(DrawLayersTest, ScopePutsThePreviousLayerBackAndOutOfRangeDrawsAtOnce) {
    SetDrawLayer(2);
    {
        DrawLayerScope inner(4);
        EXPECT_EQ(4, GetDrawLayer());
    }
    EXPECT_EQ(2, GetDrawLayer());
    SetDrawLayer(kDrawLayerCount);
    EXPECT_EQ(0, GetDrawLayer());
    SetDrawLayer(-1);
    EXPECT_EQ(0, GetDrawLayer());
}
