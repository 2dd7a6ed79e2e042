// The same generator source writes the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "AssetTable.h"
#include "Generator.h"
#include "OggWriter.h"
#include "Sfx.h"

// The painters picked cover gears, text, noise textures and glows. Each path is looked up in
// Pictures() and rendered twice.
TEST(Determinism, PicturesRenderToTheSameBytes) {
    // A spread of painters: gears, text, noise textures, glows.
    for (const char* name : {"graphic/system/gear/basegear.png", "graphic/system/Config/Sprite.png",
                             "graphic/system/game/Fog3.png", "graphic/bullet/bulletB2-2.png",
                             "graphic/system/Score/ScoreNumber.png"}) {
        SCOPED_TRACE(name);
        const PictureSpec* spec = nullptr;
        for (const PictureSpec& p : Pictures())
            if (p.path == name) spec = &p;
        // ASSERT_NE leaves the whole test on a missing path, so the names after it in the list are
        // not tried.
        ASSERT_NE(spec, nullptr);
        // Two separate renders of one spec must match byte for byte, so nothing but the spec may
        // feed the output.
        std::string first = RenderPicture(*spec), second = RenderPicture(*spec);
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, second);
    }
}

// Each sampled effect is synthesised twice and the float samples are compared exactly. Its length
// is checked against EffectFrames, and both copies are encoded with the same arguments.
TEST(Determinism, EffectsSynthesiseAndEncodeToTheSameBytes) {
    for (int n : {1, 15, 35, 43}) {
        SCOPED_TRACE(EffectName(n));
        std::vector<float> a = SynthesiseEffect(n), b = SynthesiseEffect(n);
        EXPECT_EQ(a, b);
        EXPECT_EQ(int64_t(a.size()), EffectFrames(n));
        // Equal samples and equal arguments must give equal Ogg bytes.
        EXPECT_EQ(EncodeOggVorbis(a, 1, kSeSampleRate, 0.4f, 7), EncodeOggVorbis(b, 1, kSeSampleRate, 0.4f, 7));
    }
}
