/*
 * Tests text drawing on the offscreen backend by drawing, presenting the frame and counting pixels
 * that pass a colour test inside chosen rectangles. CountPixels reads the presented frame one
 * pixel at a time, and the Lit, Reddish and Whitish tests set channel thresholds for what counts.
 * The tests cover the default font, edge colours, font size, font handles (created, invalid and
 * deleted), newlines, fonts found by path in the asset tree and descenders. TearDown sets the font
 * size back to 16 so a size change cannot leak into the next test.
 */
#include "tests/platform/PlatformFixture.h"

namespace {

// Counts pixels of the presented frame inside a rectangle that satisfy pred.
template <class Pred>
int CountPixels(int x1, int y1, int x2, int y2, Pred pred) {
    // The rectangle is half-open: x2 and y2 are excluded, and a pixel whose read fails is not
    // counted.
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) {
            unsigned rgb = 0;
            if (ReadScreenPixel(x, y, &rgb) == 0 && pred(rgb)) ++n;
        }
    return n;
}

bool Lit(unsigned rgb) { return rgb != 0; }
bool Reddish(unsigned rgb) { return Channel(rgb, 16) > 128 && Channel(rgb, 8) < 64 && Channel(rgb, 0) < 64; }
bool Whitish(unsigned rgb) { return Channel(rgb, 16) > 200 && Channel(rgb, 8) > 200 && Channel(rgb, 0) > 200; }

}  // namespace

class PlatformTextTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        Start(Backend::Offscreen);
    }
    void TearDown() override {
        SetFontSize(16);
        PlatformFixture::TearDown();
    }
};

TEST_F(PlatformTextTest, DefaultFontDrawsFullWidthCharacters) {
    ClearScreen();
    DrawText(10, 10, "？", kWhite);
    // Empty and null strings draw nothing, which the empty band from y 40 to 80 confirms.
    DrawText(10, 50, "", kWhite);          // nothing to draw
    DrawText(10, 50, nullptr, kWhite);
    PresentFrame();
    EXPECT_GT(CountPixels(10, 10, 30, 30, Whitish), 5);
    EXPECT_EQ(0, CountPixels(0, 0, 10, 10, Lit));   // nothing above-left of the text
    EXPECT_EQ(0, CountPixels(0, 40, 100, 80, Lit));
}

TEST_F(PlatformTextTest, EdgeColourOutlinesTheText) {
    ClearScreen();
    DrawText(10, 10, "Ag", kWhite, GetColor(255, 0, 0));
    DrawText(100, 10, "Ag", kWhite);
    PresentFrame();
    // The red edge gives reddish pixels around the white glyphs, while the same text drawn without
    // an edge adds none.
    EXPECT_GT(CountPixels(8, 8, 50, 40, Reddish), 10);
    EXPECT_GT(CountPixels(8, 8, 50, 40, Whitish), 5);
    EXPECT_EQ(0, CountPixels(98, 8, 150, 40, Reddish));
}

TEST_F(PlatformTextTest, FontSizeChangesTheText) {
    ClearScreen();
    SetFontSize(12);
    DrawText(10, 10, "WWW", kWhite);
    SetFontSize(32);
    DrawText(10, 100, "WWW", kWhite);
    PresentFrame();
    const int small = CountPixels(0, 0, 200, 60, Lit);
    const int large = CountPixels(0, 90, 200, 200, Lit);
    EXPECT_GT(small, 0);
    // Text at size 32 must light more than three times the pixels of the same text at size 12.
    EXPECT_GT(large, 3 * small);
}

TEST_F(PlatformTextTest, FontHandles) {
    const int font = CreateFontHandle(nullptr, 20, 0);
    ASSERT_GT(font, 0);
    EXPECT_EQ(-1, CreateFontHandle("font\\no-such-face.ttf", 20, 0));
    ClearScreen();
    DrawTextWithFont(10, 10, "60.0", kWhite, font);
    // Handles -1, 0 and an unused number draw nothing and do not fail loudly.
    DrawTextWithFont(10, 100, "60.0", kWhite, -1);
    DrawTextWithFont(10, 100, "60.0", kWhite, 0);
    DrawTextWithFont(10, 100, "60.0", kWhite, 4242);
    PresentFrame();
    EXPECT_GT(CountPixels(10, 10, 80, 40, Lit), 10);
    EXPECT_EQ(0, CountPixels(0, 90, 100, 140, Lit));

    // Deleting twice is tolerated, and drawing with the deleted handle lights nothing.
    DeleteFontHandle(font);
    DeleteFontHandle(font);
    ClearScreen();
    DrawTextWithFont(10, 10, "60.0", kWhite, font);
    PresentFrame();
    EXPECT_EQ(0, CountPixels(10, 10, 80, 40, Lit));
}

TEST_F(PlatformTextTest, LinesBreakAtNewlines) {
    ClearScreen();
    DrawText(10, 10, "I\nI", kWhite);
    PresentFrame();
    // The second line must appear lower down, in rows 28 to 43, below the first.
    EXPECT_GT(CountPixels(10, 10, 30, 24, Lit), 0);
    EXPECT_GT(CountPixels(10, 28, 30, 44, Lit), 0);
}

// The font shipped in the asset tree is preferred; a missing one falls back
// to the system's copy, so text still draws.
TEST_F(PlatformTextTest, FontFileInTheAssetTreeIsUsedByName) {
    const char* system = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
    std::error_code ec;
    std::filesystem::create_directories(root / "font");
    // The error_code form turns a failed copy into a test failure with a message instead of an
    // exception.
    std::filesystem::copy_file(system, root / "font/Other.ttf", ec);
    ASSERT_FALSE(ec) << ec.message();
    EXPECT_GT(CreateFontHandle("font\\Other.ttf", 16, 0), 0);
    EXPECT_GT(CreateFontHandle(system, 16, 0), 0);
    WriteFile("font/Broken.ttf", "not a font");
    // Creating a handle on a broken file is not checked; only drawing with it is shown to light no
    // pixel.
    const int broken = CreateFontHandle("font\\Broken.ttf", 16, 0);
    ClearScreen();
    DrawTextWithFont(10, 10, "x", kWhite, broken);   // opens lazily, fails quietly
    PresentFrame();
    EXPECT_EQ(0, CountPixels(0, 0, 40, 40, Lit));
}

// The game font's descenders reach below its declared height; they must not be
// cut off, with or without an edge.
TEST_F(PlatformTextTest, DescendersAreNotCutOff) {
    // Run once without an edge and once with a red one; rows from 34, the baseline plus the font
    // height of 24, can only be lit by the descenders.
    for (unsigned edge : {0u, 0xFF0000u}) {
        SetFontSize(24);
        ClearScreen();
        DrawText(10, 10, "gggg", kWhite, edge);
        PresentFrame();
        // Font height 24 at size 24: anything lit at y >= 10 + 24 is a descender.
        EXPECT_GT(CountPixels(10, 34, 80, 42, Lit), 0) << "edge " << edge;
    }
}
