// Small pictures share texture pages: each must still draw exactly its own
// pixels, at either filter, mixed in any order within a frame. The software
// renderer these tests draw with is given pages for the purpose; it clamps
// every draw to its source rectangle, so the page borders matter only to the
// GL renderer, whose pictures bench/render_bench.cpp saves for comparison.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Atlas.h"
#include "tests/platform/PlatformFixture.h"

namespace {

uint32_t Crc(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

std::string Be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    return Be32(uint32_t(data.size())) + type + data + Be32(Crc(type + data));
}

// An RGBA PNG of w x h pixels (0xRRGGBBAA, row by row), deflated as stored
// blocks: small pictures of any size without an image library. Without
// alpha, an RGB PNG of the same pixels' colours (as the additive glows are).
std::string Png(int w, int h, const std::vector<uint32_t>& rgba, bool alpha = true) {
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';   // no filter
        for (int x = 0; x < w; ++x) raw += Be32(rgba[size_t(y * w + x)]).substr(0, alpha ? 4 : 3);
    }
    std::string z = "\x78\x01";
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z += char(at + n == raw.size() ? 1 : 0);
        z += {char(n & 0xFF), char(n >> 8), char(~n & 0xFF), char((~n >> 8) & 0xFF)};
        z += raw.substr(at, n);
    }
    z += Be32((b << 16) | a);
    const std::string ihdr = Be32(uint32_t(w)) + Be32(uint32_t(h)) + std::string{8, char(alpha ? 6 : 2), 0, 0, 0};
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", z) + Chunk("IEND", "");
}

// A picture of one colour with a transparent rim one pixel wide.
std::vector<uint32_t> Framed(int w, int h, unsigned rgb) {
    std::vector<uint32_t> p(size_t(w * h), 0);
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) p[size_t(y * w + x)] = (rgb << 8) | 0xFF;
    return p;
}

class PlatformAtlasTest : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        AtlasWithSoftwareRenderer(true);
        Start(Backend::Offscreen);
    }
    void TearDown() override {
        SetFilterMode(0);
        PlatformFixture::TearDown();
        AtlasWithSoftwareRenderer(false);
    }
    int Picture(const std::string& name, int w, int h, const std::vector<uint32_t>& rgba) {
        WriteFile("graphic/" + name, Png(w, h, rgba));
        return LoadImage(("graphic\\" + name).c_str());
    }
};

}  // namespace

// Pictures drawn in turn, both filters in one frame, whole pictures and the
// cells of a sheet: each shows its own colour inside and nothing of its
// neighbours on the page around it.
TEST_F(PlatformAtlasTest, PicturesDrawnInTurnShowOnlyTheirOwnPixels) {
    const int red = Picture("red.png", 8, 8, Framed(8, 8, kRed));
    const int green = Picture("green.png", 10, 6, Framed(10, 6, kGreen));
    // Two 6x6 cells side by side: blue, then white.
    std::vector<uint32_t> sheet(12 * 6, (kBlue << 8) | 0xFF);
    for (int y = 0; y < 6; ++y)
        for (int x = 6; x < 12; ++x) sheet[size_t(y * 12 + x)] = (kWhite << 8) | 0xFF;
    WriteFile("graphic/cells.png", Png(12, 6, sheet));
    int cells[2];
    ASSERT_EQ(0, LoadDividedImage("graphic\\cells.png", 2, 2, 1, 6, 6, cells));
    ASSERT_GT(red, 0);
    ASSERT_GT(green, 0);

    struct Sprite {
        int img, w, h;
        unsigned inside;
        bool framed;   // a transparent rim one pixel wide
    };
    const Sprite sprites[] = {
        {red, 8, 8, kRed, true}, {green, 10, 6, kGreen, true}, {cells[1], 6, 6, kWhite, false},
        {red, 8, 8, kRed, true}, {cells[0], 6, 6, kBlue, false}, {green, 10, 6, kGreen, true},
    };
    ClearScreen();
    for (int filter : {0, 1}) {
        SetFilterMode(filter);
        for (int i = 0; i < 6; ++i) DrawImage(20 + 30 * i, 20 + 40 * filter, sprites[i].img, 1);
    }
    PresentFrame();
    for (int filter : {0, 1}) {
        for (int i = 0; i < 6; ++i) {
            const Sprite& s = sprites[i];
            const int x = 20 + 30 * i, y = 20 + 40 * filter, rim = s.framed ? 1 : 0;
            const std::string where = "sprite " + std::to_string(i) + " filter " + std::to_string(filter);
            EXPECT_EQ(s.inside, Pixel(x + rim, y + rim)) << where;
            EXPECT_EQ(s.inside, Pixel(x + s.w - 1 - rim, y + s.h - 1 - rim)) << where;
            if (s.framed) {
                EXPECT_EQ(kBlack, Pixel(x, y)) << where;
            }
            EXPECT_EQ(kBlack, Pixel(x + s.w, y + s.h / 2)) << where;
            EXPECT_EQ(kBlack, Pixel(x - 1, y + s.h / 2)) << where;
            EXPECT_EQ(kBlack, Pixel(x + s.w / 2, y + s.h)) << where;
            EXPECT_EQ(kBlack, Pixel(x + s.w / 2, y - 1)) << where;
        }
    }
}

// A large picture with transparent parts, drawn blended, is sent in parts:
// every pixel with any alpha at all still arrives, to the last row and
// column; drawn opaque it is copied whole, transparent pixels too.
TEST_F(PlatformAtlasTest, LargePicturesDrawnBlendedLoseNoVisiblePixel) {
    std::vector<uint32_t> p(300 * 300, 0);
    for (int y = 40; y < 60; ++y)
        for (int x = 100; x < 200; ++x) p[size_t(y * 300 + x)] = (kGreen << 8) | 0xFF;
    p[299 * 300 + 299] = (kRed << 8) | 0xFF;
    p[150 * 300 + 0] = (kBlue << 8) | 0x01;   // the faintest alpha
    const int big = Picture("big.png", 300, 300, p);
    ASSERT_GT(big, 0);
    ClearScreen();
    DrawBox(0, 0, 640, 480, kWhite, 1);
    DrawImage(10, 10, big, 1);
    DrawImage(330, 10, big, 0);
    PresentFrame();
    EXPECT_EQ(kGreen, Pixel(110, 50));
    EXPECT_EQ(kGreen, Pixel(209, 69));
    EXPECT_EQ(kRed, Pixel(309, 309));
    EXPECT_NE(kWhite, Pixel(10, 160)) << "a pixel of alpha 1 blends";
    EXPECT_EQ(kWhite, Pixel(11, 160));
    EXPECT_EQ(kWhite, Pixel(150, 200));
    EXPECT_EQ(kWhite, Pixel(308, 309));
    EXPECT_EQ(kBlack, Pixel(480, 200)) << "copied whole when not blended";
    EXPECT_EQ(kGreen, Pixel(430, 50));
}

// Opaque pictures without an alpha channel (the additive glows of bullets and
// effects) go on the pages too, so that they batch with the sprites around
// them, and draw from a page as from a texture of their own: copied, blended
// at half and added. The software renderer these tests use rounds a blend
// with alpha 255 one level apart from a blend of a picture without alpha;
// the GL renderer the pages are for draws both alike (bench/render_bench.cpp
// saves its frames for comparison).
TEST_F(PlatformAtlasTest, OpaquePicturesShareThePagesAndDrawAsTheirOwn) {
    std::vector<uint32_t> glow(8 * 8);
    for (int i = 0; i < 64; ++i) glow[size_t(i)] = (uint32_t(0x10 + 3 * i) << 24) | 0x80C000FF;
    WriteFile("graphic/glow.png", Png(8, 8, glow, false));
    struct Way {
        int mode, param, trans;
    };
    const Way ways[] = {{BlendNone, 255, 0}, {BlendNone, 255, 1}, {BlendAlpha, 128, 1}, {BlendAdd, 255, 1}, {BlendAdd, 100, 1}};
    auto draw = [&](std::vector<unsigned>& out) {
        const int img = LoadImage("graphic\\glow.png");
        ASSERT_GT(img, 0);
        ClearScreen();
        DrawBox(0, 0, 640, 480, GetColor(0x30, 0x50, 0x70), 1);
        for (size_t i = 0; i < std::size(ways); ++i) {
            SetBlendMode(ways[i].mode, ways[i].param);
            DrawImage(20 + 20 * int(i), 20, img, ways[i].trans);
        }
        SetBlendMode(BlendNone, 255);
        PresentFrame();
        for (size_t i = 0; i < std::size(ways); ++i)
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) out.push_back(Pixel(20 + 20 * int(i) + x, 20 + y));
    };
    std::vector<unsigned> onPage, own;
    draw(onPage);
    EXPECT_EQ(1, AtlasPlacedCount()) << "the picture went on a page";
    AtlasWithSoftwareRenderer(false);
    Start(Backend::Offscreen);
    draw(own);
    ASSERT_EQ(own.size(), onPage.size());
    for (size_t i = 0; i < own.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const int a = int(own[i] >> shift & 0xFF), b = int(onPage[i] >> shift & 0xFF);
            ASSERT_LE(std::abs(a - b), 1) << "way " << i / 64 << ", pixel " << i % 64;
        }
    EXPECT_EQ(0x10C000u | (0x80u << 16), own[0] & 0xFFFFFFu) << "copied as it is";
    EXPECT_EQ(0, AtlasPlacedCount());
}
