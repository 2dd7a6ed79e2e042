/*
 * Exercises the platform drawing calls through PlatformFixture by drawing, presenting the frame
 * and reading pixels back with Pixel, comparing them to 0xRRGGBB colours. Pictures are written
 * under graphic/ with WritePicture or WriteFile, then loaded through backslash paths. Most tests
 * draw on the Offscreen backend. The last fixture uses Headless, which renders only while
 * offscreen rendering is switched on. Draw state set with SetBlendMode, SetDrawBrightness and
 * SetFilterMode stays in effect until it is set again, so tests put it back before they finish and
 * the fixture's TearDown resets it too.
 */
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/platform/PlatformFixture.h"

namespace {
// Angles for the rotated draws are in radians: kPi is a half turn and kPi / 2 a quarter turn.
constexpr double kPi = 3.14159265358979323846;

// Compares the red, green and blue bytes at shifts 16, 8 and 0, and ignores anything above them.
// For example, 0x808080 and 0x7F8081 are near with a tolerance of 1 but not with 0.
bool Near(unsigned a, unsigned b, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
    return true;
}
}  // namespace

class PlatformDrawingTest : public PlatformFixture {
protected:
    // Each test starts on the Offscreen backend, which draws into a canvas that Pixel can read
    // back.
    void SetUp() override {
        PlatformFixture::SetUp();
        Start(Backend::Offscreen);
    }
    // Resets blend, brightness and filter even when a failed ASSERT ended the test before its own
    // reset.
    void TearDown() override {
        SetBlendMode(BlendNone, 255);
        SetDrawBrightness(255, 255, 255);
        SetFilterMode(0);
        PlatformFixture::TearDown();
    }

    // A sheet whose first row holds two 16x8 cells, each red on its left half
    // and blue on its right half; loaded as cells.
    int cells[2] = {-1, -1};
    // Four 8x8 rectangles along the top row alternate red and blue, so each 16-wide cell is red in
    // x 0..7 and blue in x 8..15. The LoadDividedImage arguments ask for 2 cells, 2 across and 1
    // down, each 16x8. The screen is cleared afterwards so the test draws on black.
    void LoadCells() {
        WritePicture("graphic/cells.png", {{0, 0, 8, 8, kRed}, {8, 0, 16, 8, kBlue}, {16, 0, 24, 8, kRed},
                                           {24, 0, 32, 8, kBlue}});
        ASSERT_EQ(0, LoadDividedImage("graphic\\cells.png", 2, 2, 1, 16, 8, cells));
        ClearScreen();
    }
};

// DrawBox takes two corners and a fill flag. The top-left pixel is drawn and the bottom-right
// corner is not, so (10,10,20,20) covers 10..19. With fill 0 only the one-pixel edge is drawn.
TEST_F(PlatformDrawingTest, BoxCornersAreInclusiveTopLeftExclusiveBottomRight) {
    ClearScreen();
    DrawBox(10, 10, 20, 20, GetColor(255, 0, 0), 1);
    DrawBox(30, 30, 40, 40, GetColor(0, 255, 0), 0);
    // Swapped corners are put in order, so this fills 50..59 and leaves 60 black.
    DrawBox(60, 60, 50, 50, GetColor(0, 0, 255), 1);   // corners swapped
    // A box with zero width draws nothing, so (70,75) stays black.
    DrawBox(70, 70, 70, 80, GetColor(255, 255, 255), 1);   // empty
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(10, 10));
    EXPECT_EQ(kRed, Pixel(19, 19));
    EXPECT_EQ(kBlack, Pixel(20, 20));
    EXPECT_EQ(kBlack, Pixel(20, 10));
    EXPECT_EQ(kBlack, Pixel(10, 20));
    EXPECT_EQ(kBlack, Pixel(9, 9));
    // Checks the four corners of the outline and one point midway along its top edge.
    for (auto [x, y] : {std::pair{30, 30}, {39, 30}, {30, 39}, {39, 39}, {35, 30}}) EXPECT_EQ(kGreen, Pixel(x, y));
    EXPECT_EQ(kBlack, Pixel(35, 35));
    EXPECT_EQ(kBlack, Pixel(40, 35));
    EXPECT_EQ(kBlue, Pixel(50, 50));
    EXPECT_EQ(kBlack, Pixel(60, 60));
    EXPECT_EQ(kBlack, Pixel(70, 75));
}

TEST_F(PlatformDrawingTest, GetColorPacksAndClamps) {
    // Packs the components as 0xRRGGBB.
    EXPECT_EQ(0x123456u, GetColor(0x12, 0x34, 0x56));
    // Each component is clamped to 0..255, so 300 becomes 0xFF and -5 becomes 0x00.
    EXPECT_EQ(0xFF00FFu, GetColor(300, -5, 255));
}

// A box of `top` drawn over a box of `base` with the blend mode, read back.
struct BlendCase {
    const char* what;
    int mode, param;
    // Colours are 0xRRGGBB. base is drawn opaque, then top is drawn over it with mode and param.
    unsigned base, top, expected;
    // The allowance per channel passed to Near, to cover rounding in the blend.
    int tolerance;
};

// Each case clears the screen, then reads the middle of the 8x8 box. For example, alpha 128 of
// white over black gives 255 * 128 / 255 = 128, which is 0x80. Add at 128 of 0x80 over 0x40 gives
// 0x40 + 0x80 * 128 / 255, about 0x80. Parameters above 255 act as 255 and parameters below 0 act
// as 0.
TEST_F(PlatformDrawingTest, BlendModesAndParameterClamping) {
    const BlendCase cases[] = {
        {"opaque ignores the parameter", BlendNone, 10, 0x404040, 0x305070, 0x305070, 0},
        {"alpha half", BlendAlpha, 128, 0x000000, 0xFFFFFF, 0x808080, 2},
        {"alpha above 255 is opaque", BlendAlpha, 999, 0x000000, 0xFFFFFF, 0xFFFFFF, 0},
        {"alpha below 0 is invisible", BlendAlpha, -40, 0x204060, 0xFFFFFF, 0x204060, 0},
        {"add full", BlendAdd, 255, 0x404040, 0x303030, 0x707070, 1},
        {"add scales the source", BlendAdd, 128, 0x404040, 0x808080, 0x808080, 2},
        {"add saturates", BlendAdd, 255, 0xC0C0C0, 0x808080, 0xFFFFFF, 0},
        {"add above 255 is full", BlendAdd, 5000, 0x404040, 0x303030, 0x707070, 1},
        {"add below 0 adds nothing", BlendAdd, -1, 0x404040, 0xFFFFFF, 0x404040, 0},
    };
    int x = 0;
    for (const BlendCase& c : cases) {
        ClearScreen();
        SetBlendMode(BlendNone, 255);
        DrawBox(x, 0, x + 8, 8, c.base, 1);
        SetBlendMode(c.mode, c.param);
        DrawBox(x, 0, x + 8, 8, c.top, 1);
        SetBlendMode(BlendNone, 255);
        PresentFrame();
        const unsigned got = Pixel(x + 4, 4);
        EXPECT_TRUE(Near(got, c.expected, c.tolerance)) << c.what << ": got " << std::hex << got;
        // Moves each case 10 pixels to the right, so the 8-wide boxes never overlap.
        x += 10;
    }
}

// The software renderer has no subtractive blend: such a draw is dropped, and
// whatever the renderer, the draws after it blend as they should.
TEST_F(PlatformDrawingTest, SubtractiveDrawNeverLeavesTheBlendWrong) {
    // A 16x16 grey picture, drawn at (20,0), lets the subtractive draw be checked on pictures as
    // well as boxes.
    WritePicture("graphic/grey.png", {{0, 0, 16, 16, 0x303030}});
    const int grey = LoadImage("graphic\\grey.png");
    ClearScreen();
    DrawBox(0, 0, 100, 20, 0x808080, 1);
    SetBlendMode(BlendSub, 255);
    DrawBox(0, 0, 10, 10, 0x303030, 1);
    DrawImage(20, 0, grey, 1);
    SetBlendMode(BlendNone, 255);
    DrawBox(40, 0, 50, 10, kBlue, 1);
    SetBlendMode(BlendAlpha, 128);
    DrawBox(60, 0, 70, 10, kWhite, 1);
    SetBlendMode(BlendNone, 255);
    PresentFrame();
    // A renderer that drops the draw leaves 0x808080. One that subtracts gives 0x808080 - 0x303030
    // = 0x505050.
    for (int x : {5, 25}) {
        const unsigned got = Pixel(x, 5);
        EXPECT_TRUE(got == 0x808080u || got == 0x505050u) << std::hex << got;
    }
    // The opaque blue box and the half-alpha white box show that the blend state after the
    // subtractive draws is the one last set. White at 128 over 0x808080 gives about 0xC0C0C0.
    EXPECT_EQ(kBlue, Pixel(45, 5));
    EXPECT_TRUE(Near(Pixel(65, 5), 0xC0C0C0, 2));
}

TEST_F(PlatformDrawingTest, BrightnessScalesColours) {
    WritePicture("graphic/white.png", {{0, 0, 16, 16, kWhite}});
    const int white = LoadImage("graphic\\white.png");
    ClearScreen();
    // Brightness scales each channel of boxes and pictures alike: white becomes 0x80FF00 here.
    SetDrawBrightness(128, 255, 0);
    DrawBox(0, 0, 8, 8, kWhite, 1);
    DrawImage(20, 0, white, 1);
    SetDrawBrightness(255, 255, 255);
    DrawBox(40, 0, 48, 8, kWhite, 1);
    PresentFrame();
    EXPECT_TRUE(Near(Pixel(4, 4), 0x80FF00, 1));
    EXPECT_TRUE(Near(Pixel(24, 4), 0x80FF00, 1));
    EXPECT_EQ(kWhite, Pixel(44, 4));
}

TEST_F(PlatformDrawingTest, CellsAreCutRowByRowAndDrawnWhole) {
    LoadCells();
    int w = 0, h = 0;
    // A cell reports its own size of 16x8, not the size of the sheet.
    ASSERT_EQ(0, GetImageSize(cells[1], &w, &h));
    EXPECT_EQ(16, w);
    EXPECT_EQ(8, h);
    // cells[1] is sheet x 16..31, so at x 100 it shows red in 100..107 and blue in 108..115.
    DrawImage(100, 100, cells[1], 1);
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(100, 100));
    EXPECT_EQ(kRed, Pixel(107, 107));
    EXPECT_EQ(kBlue, Pixel(108, 100));
    EXPECT_EQ(kBlue, Pixel(115, 107));
    EXPECT_EQ(kBlack, Pixel(116, 100));   // the next cell of the sheet is not drawn
    EXPECT_EQ(kBlack, Pixel(100, 108));
}

TEST_F(PlatformDrawingTest, RotatedDrawsTurnAboutTheCentre) {
    LoadCells();
    // The picture is centred on the given point. A 16x8 picture at scale 1 spans x 192..207, so x
    // 194 falls in its red half and x 205 in its blue half.
    DrawImageRotated(200, 200, 1.0, 0.0, cells[0], 1);     // x 192..207, y 196..203
    DrawImageRotated(200, 250, 1.0, kPi, cells[0], 1);     // half turn: blue on the left
    DrawImageRotated(200, 300, 1.0, 0.0, cells[0], 1, 1);  // mirrored: blue on the left
    DrawImageRotated(300, 200, 2.0, 0.0, cells[0], 1);     // x 284..315
    // Scale -1 flips both axes, so the picture looks the same as after a half turn: blue on the
    // left at x 294.
    DrawImageRotated(300, 250, -1.0, 0.0, cells[0], 1);    // negative scale is a half turn
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(194, 200));
    EXPECT_EQ(kBlue, Pixel(205, 200));
    EXPECT_EQ(kBlue, Pixel(194, 250));
    EXPECT_EQ(kRed, Pixel(205, 250));
    EXPECT_EQ(kBlue, Pixel(194, 300));
    EXPECT_EQ(kRed, Pixel(205, 300));
    EXPECT_EQ(kRed, Pixel(286, 200));
    EXPECT_EQ(kBlue, Pixel(313, 200));
    EXPECT_EQ(kBlack, Pixel(282, 200));
    EXPECT_EQ(kBlue, Pixel(294, 250));
}

TEST_F(PlatformDrawingTest, PivotDrawsTurnAboutThePivot) {
    LoadCells();
    // Pivot at the top-left corner, quarter turn clockwise: the picture hangs
    // down and to the left of (300, 300), red above blue.
    DrawImageRotatedPivot(300, 300, 0, 0, 1.0, kPi / 2, cells[0], 1);
    // Pivot at the centre: the same as DrawImageRotated.
    DrawImageRotatedPivot(400, 300, 8, 4, 1.0, 0.0, cells[0], 1);
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(296, 303));
    EXPECT_EQ(kBlue, Pixel(296, 312));
    EXPECT_EQ(kBlack, Pixel(303, 303));
    EXPECT_EQ(kRed, Pixel(394, 300));
    EXPECT_EQ(kBlue, Pixel(405, 300));
}

TEST_F(PlatformDrawingTest, StretchedAndPartialDraws) {
    LoadCells();
    // The given corners are the top-left and the exclusive bottom-right, so the 16x8 cell fills
    // 32x16, with red in x 400..415 and blue in x 416..431.
    DrawImageStretched(400, 100, 432, 116, cells[0], 1);     // twice the size
    // When the left x is greater than the right x, the picture is drawn mirrored.
    DrawImageStretched(432, 150, 400, 166, cells[0], 1);     // corners reversed: mirrored
    // The arguments are destination x and y, then the source x, y, width and height within the
    // cell.
    DrawImageRect(100, 200, 8, 0, 8, 8, cells[0], 1, 0);     // the blue half only
    // Source x 12 plus width 8 would reach column 20, past the cell's 16. Only columns 12..15 are
    // drawn. If the draw read into the next cell, x 154 would be red rather than black.
    DrawImageRect(150, 200, 12, 0, 8, 8, cells[0], 1, 0);    // runs off the cell: 4 columns
    DrawImageRect(200, 200, 0, 0, 16, 8, cells[0], 1, 1);    // mirrored
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(404, 108));
    EXPECT_EQ(kBlue, Pixel(428, 108));
    EXPECT_EQ(kBlack, Pixel(432, 108));
    EXPECT_EQ(kBlue, Pixel(404, 158));
    EXPECT_EQ(kRed, Pixel(428, 158));
    EXPECT_EQ(kBlue, Pixel(100, 200));
    EXPECT_EQ(kBlue, Pixel(107, 207));
    EXPECT_EQ(kBlack, Pixel(108, 200));
    EXPECT_EQ(kBlue, Pixel(153, 200));
    EXPECT_EQ(kBlack, Pixel(154, 200));
    EXPECT_EQ(kBlue, Pixel(200, 200));
    EXPECT_EQ(kRed, Pixel(215, 200));
}

TEST_F(PlatformDrawingTest, LinesThinAndThick) {
    ClearScreen();
    // With no thickness given the line is one pixel high.
    DrawLine(10, 300, 60, 300, kWhite);
    DrawLine(10, 320, 60, 320, kGreen, 5);
    PresentFrame();
    EXPECT_EQ(kWhite, Pixel(30, 300));
    EXPECT_EQ(kBlack, Pixel(30, 301));
    // A line of thickness 5 at y 320 covers at least rows 318 to 321, and does not reach row 324.
    EXPECT_EQ(kGreen, Pixel(30, 318));
    EXPECT_EQ(kGreen, Pixel(30, 321));
    EXPECT_EQ(kBlack, Pixel(30, 324));
}

TEST_F(PlatformDrawingTest, MissingPicturesAndBadHandlesDrawNothing) {
    EXPECT_EQ(-1, LoadImage("graphic\\nope.png"));
    EXPECT_EQ(-1, LoadImage(nullptr));
    int handles[3] = {7, 7, 7};
    // A failed divided load sets every handle to -1, so the 7s written before it do not survive.
    EXPECT_EQ(-1, LoadDividedImage("graphic\\nope.png", 3, 3, 1, 8, 8, handles));
    for (int h : handles) EXPECT_EQ(-1, h);
    WriteFile("graphic/broken.png", "not a picture at all, just text");
    const int broken = LoadImage("graphic\\broken.png");   // there, but undecodable
    int w = 0, h = 0;
    // Handles -1 and 0 are never valid; other tests require a good handle to be above 0.
    EXPECT_EQ(-1, GetImageSize(-1, &w, &h));
    EXPECT_EQ(-1, GetImageSize(0, &w, &h));
    EXPECT_EQ(-1, GetImageSize(broken, &w, &h));
    ClearScreen();
    // Every draw call is tried with each bad handle, including one far beyond any loaded picture.
    for (int img : {-1, 0, 123456, broken}) {
        DrawImage(0, 0, img, 1);
        DrawImageStretched(0, 0, 50, 50, img, 1);
        DrawImageRect(0, 0, 0, 0, 8, 8, img, 1, 0);
        DrawImageRotated(20, 20, 1.0, 1.0, img, 1);
        DrawImageRotatedPivot(20, 20, 1, 1, 1.0, 1.0, img, 1);
    }
    PresentFrame();
    EXPECT_EQ(kBlack, Pixel(5, 5));
    EXPECT_EQ(kBlack, Pixel(20, 20));
}

// SaveScreenPng and ReadScreenPixel see the presented frame, not one half drawn.
TEST_F(PlatformDrawingTest, ScreenshotIsTheLastPresentedFrame) {
    ClearScreen();
    DrawBox(0, 0, 10, 10, kRed, 1);
    PresentFrame();
    ClearScreen();
    DrawBox(0, 0, 10, 10, kBlue, 1);
    // Pixel reads the last presented frame, so the blue box drawn since is not seen yet.
    EXPECT_EQ(kRed, Pixel(5, 5));
    ASSERT_EQ(0, SaveScreenPng((root / "shot.png").string().c_str()));
    // The picture saved at root is loaded back by its bare name and drawn opaque, as a check that
    // the PNG was written with the red box.
    const int shot = LoadImage("shot.png");
    ASSERT_GT(shot, 0);
    ClearScreen();
    DrawImage(100, 0, shot, 0);
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(105, 5));
    EXPECT_EQ(-1, SaveScreenPng((root / "no/such/dir/x.png").string().c_str()));
    unsigned rgb;
    // The screen is 640 wide, so column 640 is one past the last pixel and is refused, as is row
    // -1.
    EXPECT_EQ(-1, ReadScreenPixel(640, 0, &rgb));
    EXPECT_EQ(-1, ReadScreenPixel(0, -1, &rgb));
}

TEST_F(PlatformDrawingTest, AFrameThatIsNotShownIsNotDrawn) {
    ClearScreen();
    DrawBox(0, 0, 10, 10, kRed, 1);
    PresentFrame();
    SetPresentSkipped(true);
    ClearScreen();
    DrawBox(0, 0, 10, 10, kBlue, 1);
    PresentFrame();
    SetPresentSkipped(false);
    EXPECT_EQ(kRed, Pixel(5, 5)) << "a skipped frame shows nothing";
    // Presented now, the canvas still holds the last drawn frame: the
    // skipped frame's clear and box never reached it.
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(5, 5));
    ClearScreen();
    DrawBox(0, 0, 10, 10, kGreen, 1);
    PresentFrame();
    EXPECT_EQ(kGreen, Pixel(5, 5)) << "drawing resumes with the next shown frame";
}

// Fast-forward's skip and a benchmark's suspension hold drawing off each on
// its own: releasing one while the other holds must not draw, and drawing
// comes back only when both are released, in either order.
TEST_F(PlatformDrawingTest, SkipAndSuspensionHoldDrawingEachOnItsOwn) {
    // Each step turns one hold on or off, then draws and presents a frame. The expected colour
    // changes only when the step is marked as drawing. For example, in "skip released first" the
    // frames are blue, green, blue and green, and only the last one, green, shows, once the
    // suspension is also released.
    enum Hold { Skip, Suspend };
    struct Step {
        Hold hold;
        bool on;
        bool draws;   // whether a frame drawn after this step shows
    };
    const struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"skip alone", {{Skip, true, false}, {Skip, false, true}}},
        {"suspension alone", {{Suspend, true, false}, {Suspend, false, true}}},
        {"skip released first", {{Suspend, true, false}, {Skip, true, false}, {Skip, false, false}, {Suspend, false, true}}},
        {"suspension released first", {{Skip, true, false}, {Suspend, true, false}, {Suspend, false, false}, {Skip, false, true}}},
        {"skip inside a suspension", {{Suspend, true, false}, {Skip, true, false}, {Skip, false, false}, {Skip, true, false}, {Suspend, false, false}, {Skip, false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScreen();
        DrawBox(0, 0, 10, 10, kRed, 1);
        PresentFrame();
        // Every case ends with both holds released, so the next case can start from a red frame
        // that is shown.
        ASSERT_EQ(kRed, Pixel(5, 5));
        unsigned colour = kRed;
        int n = 0;
        for (const Step& st : c.steps) {
            SCOPED_TRACE(n);
            if (st.hold == Skip) SetPresentSkipped(st.on);
            else SetDrawingSuspended(st.on);
            // Alternate the colour so that every step's frame would show.
            const unsigned next = n++ % 2 == 0 ? kBlue : kGreen;
            ClearScreen();
            DrawBox(0, 0, 10, 10, next, 1);
            PresentFrame();
            if (st.draws) colour = next;
            EXPECT_EQ(colour, Pixel(5, 5));
        }
    }
}

TEST_F(PlatformDrawingTest, HandlesOutliveAPlatformRestart) {
    LoadCells();
    // The whole sheet is loaded as well as its cells, so both kinds of handle are checked after
    // the restart.
    const int whole = LoadImage("graphic\\cells.png");
    ShutdownPlatform();
    ASSERT_EQ(0, InitPlatform());
    ClearScreen();
    DrawImage(0, 0, cells[1], 1);
    // The whole sheet drawn at (0,100) shows its second cell's blue in x 24..31, so x 26 is blue.
    DrawImage(0, 100, whole, 1);
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(2, 2));
    EXPECT_EQ(kBlue, Pixel(10, 2));
    EXPECT_EQ(kBlue, Pixel(26, 102));
    EXPECT_EQ(0, InitPlatform());   // already running: nothing to do
}

class PlatformHeadlessDrawingTest : public PlatformFixture {
protected:
    // The Headless backend renders nothing until SetOffscreenRendering(true) is called.
    void SetUp() override {
        PlatformFixture::SetUp();
        Start(Backend::Headless);
    }
};

TEST_F(PlatformHeadlessDrawingTest, DrawsOnlyWhileOffscreenRenderingIsOn) {
    ClearScreen();
    DrawBox(0, 0, 10, 10, kRed, 1);
    PresentFrame();
    // With rendering off, saving a screenshot still succeeds, and the screen reads as black.
    ASSERT_EQ(0, SaveScreenPng((root / "black.png").string().c_str()));
    EXPECT_EQ(kBlack, Pixel(5, 5));

    SetOffscreenRendering(true);
    ClearScreen();
    DrawBox(0, 0, 10, 10, kRed, 1);
    PresentFrame();
    EXPECT_EQ(kRed, Pixel(5, 5));

    SetOffscreenRendering(false);
    ClearScreen();
    DrawBox(0, 0, 10, 10, kBlue, 1);
    PresentFrame();
    // Once rendering is switched off again, the blue frame is not rendered and the last rendered
    // frame stays.
    EXPECT_EQ(kRed, Pixel(5, 5));   // still the last frame rendered
}

TEST_F(PlatformHeadlessDrawingTest, SizesComeFromTheFileWithoutRendering) {
    // Rendering is switched on only while the picture is written. Given no rectangles,
    // WritePicture still writes a 640x480 picture, as the size read back shows.
    SetOffscreenRendering(true);
    WritePicture("graphic/p.png", {});
    SetOffscreenRendering(false);
    const int img = LoadImage("graphic\\p.png");
    ASSERT_GT(img, 0);
    int w = 0, h = 0;
    // The picture's size is known while rendering is off, so GetImageSize does not need the
    // picture to be drawn.
    ASSERT_EQ(0, GetImageSize(img, &w, &h));
    EXPECT_EQ(640, w);
    EXPECT_EQ(480, h);
    EXPECT_EQ(-1, LoadImage("graphic\\missing.png"));
}

// Between scenes the large pictures give their textures back; the next draw
// makes them again from the files, and the small ones draw on as before.
TEST_F(PlatformDrawingTest, PicturesDrawTheSameAfterTheirTexturesAreGivenBack) {
    WritePicture("graphic/back.png", {{0, 0, 320, 480, kRed}, {320, 0, 640, 480, kBlue}});
    const int back = LoadImage("graphic\\back.png");
    ASSERT_GT(back, 0);
    LoadCells();
    // Every round ends by releasing the scene pictures, so rounds 1 and 2 draw the 640x480
    // background again after its texture was given back. The cell on top must still show its own
    // red and blue, with the background red beside it.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ClearScreen();
        DrawImage(0, 0, back, 1);
        DrawImage(100, 100, cells[1], 1);
        PresentFrame();
        EXPECT_EQ(kRed, Pixel(10, 10));
        EXPECT_EQ(kBlue, Pixel(600, 400));
        EXPECT_EQ(kRed, Pixel(100, 100));
        EXPECT_EQ(kBlue, Pixel(108, 100));
        EXPECT_EQ(kRed, Pixel(99, 100)) << "the picture under the cell";
        ReleaseScenePictures();
    }
}
