// Checks the generated asset tree against the generator's table and against
// the sheet layouts the game cuts its digit and letter sheets with.
#include <cairo.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "AssetTable.h"
#include "Sfx.h"

namespace fs = std::filesystem;

namespace {
const fs::path kData = VELMORA_DATA_DIR;

// Width and height from a PNG's IHDR chunk; {0, 0} if unreadable.
std::pair<int, int> PngSize(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), 24)) return {0, 0};
    const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(sig, sig + 8, h) || std::string(reinterpret_cast<char*>(h + 12), 4) != "IHDR") return {0, 0};
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20)};
}

struct Decoded {
    bool ok = false;
    int channels = 0;
    long rate = 0;
    std::vector<float> samples;   // interleaved
};

Decoded Decode(const fs::path& p) {
    Decoded d;
    OggVorbis_File vf;
    if (ov_fopen(p.c_str(), &vf) != 0) return d;
    vorbis_info* vi = ov_info(&vf, -1);
    d.channels = vi->channels;
    d.rate = vi->rate;
    for (;;) {
        float** pcm = nullptr;
        int bitstream = 0;
        long n = ov_read_float(&vf, &pcm, 4096, &bitstream);
        if (n < 0) {
            ov_clear(&vf);
            return d;
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < d.channels; ++c) d.samples.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    d.ok = true;
    return d;
}
}  // namespace

TEST(AssetTree, EveryPictureOfTheTableExistsWithItsSize) {
    ASSERT_FALSE(Pictures().empty());
    for (const PictureSpec& p : Pictures()) {
        SCOPED_TRACE(p.path);
        EXPECT_GT(p.width, 0);
        EXPECT_FALSE(p.reason.empty());
        auto size = PngSize(kData / p.path);
        EXPECT_EQ(size.first, p.width);
        EXPECT_EQ(size.second, p.height);
    }
}

TEST(AssetTree, SheetsAreColumnsTimesCellSize) {
    // The layouts the game cuts with: path, columns, rows, cell width, height.
    struct Sheet { const char* path; int cols, rows, w, h; };
    const Sheet sheets[] = {
        {"graphic/number.png", 12, 1, 12, 18},
        {"graphic/boss/number2.png", 12, 1, 12, 18},
        {"graphic/system/Score/ScoreNumber.png", 16, 1, 30, 42},
        {"graphic/system/Score/sScoreNumber.png", 16, 1, 20, 28},
        {"graphic/system/Score/difficulty.png", 1, 4, 100, 40},
        {"graphic/system/Score/sdifficulty.png", 1, 4, 50, 20},
        {"graphic/system/GameEnd/GameOver.png", 8, 1, 64, 101},
        {"graphic/system/GameEnd/GameClear.png", 9, 1, 64, 114},
        {"graphic/system/game/StageName.png", 1, 7, 96, 22},
        {"graphic/system/load/PresentedBy.png", 12, 1, 19, 35},
    };
    ASSERT_EQ(SheetTable().size(), std::size(sheets));
    for (const Sheet& s : sheets) {
        SCOPED_TRACE(s.path);
        auto size = PngSize(kData / s.path);
        EXPECT_EQ(size.first, s.cols * s.w);
        EXPECT_EQ(size.second, s.rows * s.h);
        auto row = std::find_if(SheetTable().begin(), SheetTable().end(), [&](const SheetLayout& l) { return l.path == s.path; });
        ASSERT_NE(row, SheetTable().end());
        EXPECT_EQ(row->columns * row->cellW, s.cols * s.w);
    }
}

TEST(AssetTree, NamesAreUniqueAndKeepTheirLetterCase) {
    std::vector<std::string> all = AllGeneratedPaths();
    std::set<std::string> unique(all.begin(), all.end());
    EXPECT_EQ(unique.size(), all.size());
    // Two folders that differ only in case must both exist as written.
    EXPECT_TRUE(unique.count("graphic/system/config/EscSprite.png"));
    EXPECT_TRUE(unique.count("graphic/system/Config/Sprite.png"));
    EXPECT_TRUE(fs::exists(kData / "graphic/system/config/EscSprite.png"));
    EXPECT_TRUE(fs::exists(kData / "graphic/system/Config/Sprite.png"));
    EXPECT_TRUE(fs::exists(kData / "font/VL-Gothic-Regular.ttf"));
    EXPECT_TRUE(fs::exists(kData / "font/VL-Gothic-LICENSE.txt"));
    // The faces of menus, dialogue and story and of headings, each with its licence.
    for (const char* font : {"font/Lato-Medium.ttf", "font/Lato-LICENSE.txt", "font/LinLibertine_RB.otf",
                              "font/LinLibertine-LICENSE.txt"})
        EXPECT_TRUE(fs::exists(kData / font)) << font;
    // Every file written is one the table names (no strays from older runs).
    for (const char* top : {"graphic", "sound", "font"}) {
        for (const auto& e : fs::recursive_directory_iterator(kData / top)) {
            if (!e.is_regular_file()) continue;
            EXPECT_TRUE(unique.count(fs::relative(e.path(), kData).generic_string())) << e.path();
        }
    }
}

TEST(AssetTree, AdditivePicturesAreOnOpaqueBlack) {
    // Pictures the game draws only additively are painted on opaque black
    // (black adds nothing), never on transparency.
    int checked = 0;
    for (const PictureSpec& p : Pictures()) {
        if (p.reason.find("black background") == std::string::npos && p.reason.find("black adds nothing") == std::string::npos)
            continue;
        SCOPED_TRACE(p.path);
        cairo_surface_t* s = cairo_image_surface_create_from_png((kData / p.path).c_str());
        ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
        cairo_surface_flush(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        int transparent = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x)
                if ((reinterpret_cast<const uint32_t*>(d + y * stride)[x] >> 24) != 0xff) ++transparent;
        EXPECT_EQ(transparent, 0);
        cairo_surface_destroy(s);
        ++checked;
    }
    EXPECT_GE(checked, 15);
}

TEST(AssetTree, SoundsDecodeWithTheirLengthAndNoClipping) {
    int effects = 0, takes = 0, tracks = 0, ambience = 0;
    for (const SoundSpec& s : Sounds()) {
        SCOPED_TRACE(s.path);
        Decoded d = Decode(kData / s.path);
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(d.channels, s.channels);
        EXPECT_EQ(d.rate, s.sampleRate);
        EXPECT_EQ(int64_t(d.samples.size()) / d.channels, s.frames);
        float peak = 0;
        for (float v : d.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 1.0f);     // no clipping
        EXPECT_GT(peak, s.music ? 0.3f : 0.02f);     // and not silent (effects are mixed low or high)
        if (s.music) {
            ++tracks;
            double seconds = double(s.frames) / s.sampleRate;
            bool shortAllowed = s.path.find("gameover") != std::string::npos || s.path.find("end.ogg") != std::string::npos;
            // A fight lasts five to nine minutes: its theme goes two and a
            // half minutes before it comes round.
            bool fight = s.path.find("BGM/Boss") != std::string::npos;
            EXPECT_LE(seconds, fight ? 180.0 : 150.0);
            EXPECT_GE(seconds, fight ? 150.0 : shortAllowed ? 20.0 : 60.0);
            // The loop joins without a jump: the last frame runs into the first.
            for (int c = 0; c < d.channels; ++c)
                EXPECT_LT(std::fabs(d.samples[size_t(c)] - d.samples[d.samples.size() - size_t(d.channels - c)]), 0.15f);
        } else if (s.ambience) {
            ++ambience;
            EXPECT_LE(double(s.frames) / s.sampleRate, 30.0);
            // The dawn loops without a jump as the tracks do; the bell dies away.
            if (s.path.find("dawn") != std::string::npos)
                for (int c = 0; c < d.channels; ++c)
                    EXPECT_LT(std::fabs(d.samples[size_t(c)] - d.samples[d.samples.size() - size_t(d.channels - c)]), 0.1f);
            else
                EXPECT_LT(std::fabs(d.samples.back()), 0.02f);
        } else {
            ++(s.take == 1 ? effects : takes);
            // Short, and starting and ending near rest (the codec adds a
            // little ringing to the exact zeros synthesised, checked below).
            EXPECT_LE(double(s.frames) / s.sampleRate, 2.0);
            EXPECT_LT(std::fabs(d.samples.front()), 0.1f);
            EXPECT_LT(std::fabs(d.samples.back()), 0.1f);
        }
    }
    EXPECT_EQ(effects, 46);
    EXPECT_EQ(takes, 6) << "three takes each of the small, medium and bombed enemies' explosions";
    EXPECT_EQ(tracks, 8);
    EXPECT_EQ(ambience, 2);
}

TEST(AssetTree, EffectsAreShortAtTheirLevelAndFreeOfClicks) {
    for (int n = 1; n <= 46; ++n) {
        SCOPED_TRACE(EffectName(n));
        std::vector<float> s = SynthesiseEffect(n);
        ASSERT_FALSE(s.empty());
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        // At the level of the mix table, or held at -1 dBFS peak below it.
        EXPECT_LE(peak, 0.8901f);
        double level = LoudestRmsDb(s, kSeSampleRate);
        if (peak < 0.889f) EXPECT_NEAR(level, EffectLevelDb(n), 0.01);
        else EXPECT_LE(level, EffectLevelDb(n) + 0.01);
        // Silent at both ends, faded in and out over a few samples.
        EXPECT_EQ(s.front(), 0.0f);
        EXPECT_EQ(s.back(), 0.0f);
        EXPECT_LT(std::fabs(s[1]), 0.02f);
        EXPECT_LT(std::fabs(s[s.size() - 2]), 0.02f);
    }
}

// A take is the same sound struck again: other samples, a level near the
// first's, and the same clean ends.
TEST(AssetTree, TakesDifferButKeepTheirEffectsLevel) {
    for (int n = 1; n <= kEffectCount; ++n) {
        if (EffectTakes(n) == 1) continue;
        SCOPED_TRACE(EffectName(n));
        const std::vector<float> first = SynthesiseEffect(n);
        for (int take = 2; take <= EffectTakes(n); ++take) {
            const std::vector<float> s = SynthesiseEffect(n, take);
            ASSERT_EQ(s.size(), first.size());
            EXPECT_NE(s, first);
            EXPECT_NEAR(LoudestRmsDb(s, kSeSampleRate), EffectLevelDb(n), 2.0);
            EXPECT_EQ(s.front(), 0.0f);
            EXPECT_EQ(s.back(), 0.0f);
        }
        EXPECT_THROW(SynthesiseEffect(n, EffectTakes(n) + 1), std::out_of_range);
    }
    EXPECT_THROW(SynthesiseEffect(1, 2), std::out_of_range) << "most effects have one take";
}

TEST(AssetTree, TheMixKeepsRepeatedSoundsUnderTheMusicAndBigEventsOverIt) {
    // As the game hears them: effects at the default effect volume 40, music
    // at the default music volume 30 (the game scales both linearly).
    auto rmsDb = [](const std::vector<float>& v) {
        double e = 0;
        for (float x : v) e += double(x) * x;
        return 10 * std::log10(e / double(v.size()) + 1e-20);
    };
    Decoded music = Decode(kData / "sound/BGM/stage1.ogg");
    ASSERT_TRUE(music.ok);
    const double musicDb = rmsDb(music.samples) + 20 * std::log10(76.0 / 255);
    auto effect = [](const char* name) {
        Decoded d = Decode(kData / (std::string("sound/SE/") + name + ".ogg"));
        EXPECT_TRUE(d.ok) << name;
        return d.samples;
    };
    // The player's shot fires every 4th frame while the button is held.
    std::vector<float> shot = effect("shot4"), stream(size_t(kSeSampleRate) * 4, 0.0f);
    ASSERT_FALSE(shot.empty());
    for (size_t start = 0; start < stream.size(); start += size_t(kSeSampleRate) * 4 / 60)
        for (size_t i = 0; i < shot.size() && start + i < stream.size(); ++i) stream[start + i] += shot[i];
    const double effectGain = 20 * std::log10(102.0 / 255);
    EXPECT_LT(rmsDb(stream) + effectGain, musicDb - 6) << "the shot stream must sit well under the music";
    // The loudest 50 ms of each: repeated ticks under the music, the big
    // events over it.
    struct Case { const char* name; bool overMusic; };
    for (const Case& c : {Case{"shot2", false}, Case{"graze", false}, Case{"item", false}, Case{"crash", true},
                          Case{"error", true}, Case{"gekiha3", true}}) {
        SCOPED_TRACE(c.name);
        std::vector<float> s = effect(c.name);
        ASSERT_FALSE(s.empty());
        double loudest = LoudestRmsDb(s, kSeSampleRate) + effectGain;
        if (c.overMusic) EXPECT_GT(loudest, musicDb + 3);
        else EXPECT_LT(loudest, musicDb);
    }
}
