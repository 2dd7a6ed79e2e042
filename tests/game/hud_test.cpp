#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "game/Hud.h"
#include "game/scGame.h"
#include "support/GameFixture.h"

namespace {

TEST(HudScore, LastDigitIsTheStage2Mark) {
    struct Case {
        uint32_t score;
        uint8_t stage2Start;
        uint32_t shown;
    };
    const Case cases[] = {
        {12345678, 0, 12345670},   // shows as 2345670 in seven digits
        {1, 1, 1},                 // a run from stage 2 starts at 0000001
        {19, 1, 11},
        {0, 0, 0},
        {4294967295u, 1, 4294967291u},
        {4294967295u, 0, 4294967290u},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShownScore(c.score, c.stage2Start), c.shown) << c.score << " mark " << int(c.stage2Start);
    }
    EXPECT_EQ(ShownScore(12345678, 0) % 10000000, 2345670u);
}

TEST(HudHpBar, WidthFollowsHpAndScrollSplitsIt) {
    struct Case {
        int drawCount, hp, hpMax;
        int count;
        HpBarPiece a, b;
    };
    // drawCount 84 scrolls by trunc(100.8) = 100; drawCount 0 by 0.
    const Case cases[] = {
        {0, 1000, 1000, 1, {0, 392, 29}, {}},              // full bar: 392 pixels
        {84, 1000, 1000, 2, {292, 100, 29}, {0, 292, 129}},
        {84, 500, 1000, 2, {292, 100, 29}, {0, 96, 129}},   // half: 196 in two pieces
        {84, 125, 1000, 1, {292, 49, 29}, {}},             // narrower than the scroll: one piece
        {84, 0, 1000, 0, {}, {}},                          // empty bar: nothing of the texture
        {0, 0, 1000, 0, {}, {}},
        {327, 3, 7, 1, {0, 168, 29}, {}},                  // trunc(392.4) mod 392 = 0
        {84, 10, 0, 0, {}, {}},                            // no maximum: frame only
    };
    for (const Case& c : cases) {
        HpBarPiece pieces[2] = {};
        int n = HpBarPieces(c.drawCount, c.hp, c.hpMax, pieces);
        SCOPED_TRACE("drawCount " + std::to_string(c.drawCount) + " hp " + std::to_string(c.hp) + "/" +
                     std::to_string(c.hpMax));
        ASSERT_EQ(n, c.count);
        const HpBarPiece* want[2] = {&c.a, &c.b};
        int total = 0;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(pieces[i].srcX, want[i]->srcX);
            EXPECT_EQ(pieces[i].width, want[i]->width);
            EXPECT_EQ(pieces[i].screenX, want[i]->screenX);
            total += pieces[i].width;
        }
        if (c.hpMax > 0) {
            EXPECT_EQ(total, c.hp * 392 / c.hpMax);
        }
    }
}

TEST(HudHpBar, TexturesCrossFadeByLostFraction) {
    struct Case {
        float lost;
        int levels[3];
    };
    const Case cases[] = {
        {0.0f, {kKeepBlend, -1, -1}},
        {0.5f, {255, 0, -1}},                 // exactly half lost: first opaque, second invisible
        {0.525f, {127, 127, -1}},
        {0.6f, {-1, kKeepBlend, -1}},
        {0.8f, {-1, 255, 0}},
        {0.9f, {-1, -1, kKeepBlend}},
        {1.0f, {-1, -1, kKeepBlend}},
    };
    for (const Case& c : cases) {
        int levels[3];
        HpBarTextureLevels(c.lost, levels);
        for (int t = 0; t < 3; ++t) EXPECT_NEAR(levels[t], c.levels[t], 1) << "lost " << c.lost << " texture " << t + 1;
    }
}

TEST(HudFade, AlphaRampsAndOutsideAnswers) {
    EXPECT_EQ(FadeInLevel(0.49f, 0.5f, 0.55f), -1);
    EXPECT_EQ(FadeInLevel(0.5f, 0.5f, 0.55f), 0);
    EXPECT_EQ(FadeInLevel(0.55f, 0.5f, 0.55f), 255);
    EXPECT_EQ(FadeInLevel(0.56f, 0.5f, 0.55f), kKeepBlend);
    EXPECT_EQ(FadeOutLevel(0.49f, 0.5f, 0.55f), kKeepBlend);
    EXPECT_EQ(FadeOutLevel(0.5f, 0.5f, 0.55f), 255);
    EXPECT_EQ(FadeOutLevel(0.55f, 0.5f, 0.55f), 0);
    EXPECT_EQ(FadeOutLevel(0.56f, 0.5f, 0.55f), -1);
    EXPECT_FALSE(FadeInAlpha(0.1f, 0.5f, 0.55f));
    EXPECT_TRUE(FadeInAlpha(0.9f, 0.5f, 0.55f));
    EXPECT_FALSE(FadeOutAlpha(0.9f, 0.5f, 0.55f));
}

TEST(HudTimer, TwoOrThreeDigitsOfSecondsByLimit) {
    struct Case {
        int left, limit;
        const char* text;
        int x, length;
    };
    const Case cases[] = {
        {3599, 3600, "59.98", 352, 5},
        {61, 5999, "01.01", 352, 5},
        {0, 600, "00.00", 352, 5},
        {5999, 6000, "099.98", 334, 6},   // a limit of 100 s switches for the whole phase
        {30, 6000, "000.50", 334, 6},
    };
    for (const Case& c : cases) {
        char text[32];
        int x = 0;
        int length = BossTimerText(c.left, c.limit, text, &x);
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(length, c.length);
    }
}

TEST(HudPowerGauge, ClicksQuarterTurnsAtTheThresholds) {
    constexpr double pi = std::numbers::pi;
    // The same drawn angle: equal modulo a whole turn.
    auto sameTurn = [](double a, double b) {
        double d = std::remainder(a - b, 2 * std::numbers::pi);
        return std::fabs(d) < 1e-4;
    };
    EXPECT_NEAR(PowerGaugeAngle(0), 0, 1e-12);
    EXPECT_NEAR(PowerGaugeAngle(195), -pi / 4, 1e-12);
    EXPECT_NEAR(PowerGaugeAngle(200), -pi / 2, 1e-12);
    EXPECT_TRUE(sameTurn(PowerGaugeAngle(390), -pi / 2));
    EXPECT_TRUE(sameTurn(PowerGaugeAngle(395), -3 * pi / 4));
    EXPECT_NEAR(PowerGaugeAngle(400), -pi, 1e-12);
    // No jump where one formula hands over to the next.
    for (float p : {190.0f, 200.0f, 390.0f, 400.0f})
        EXPECT_TRUE(sameTurn(PowerGaugeAngle(p), PowerGaugeAngle(std::nextafter(p, 0.0f)))) << p;
    // Wobble only between thresholds.
    EXPECT_LT(std::fabs(PowerGaugeAngle(100)), 1.0 / 30 + 1e-12);
}

class HudGears : public GameFixture {};

TEST_F(HudGears, TurnWithTheScoringRateAndAtRest) {
    game->score = 300;
    DrawHud(*game);
    EXPECT_FLOAT_EQ(game->scoreRate, 100.0f);
    EXPECT_EQ(game->lastScore, 300u);
    EXPECT_FLOAT_EQ(game->gearTurnA, 1.0f);
    EXPECT_FLOAT_EQ(game->gearTurnB, 0.55f);

    DrawHud(*game);   // no gain: the rate decays by 1/50
    EXPECT_FLOAT_EQ(game->scoreRate, 98.0f);
    EXPECT_FLOAT_EQ(game->gearTurnA, 1.98f);

    // A flood of points is capped at 1.4 per frame.
    game->score += 3000000;
    float before = game->gearTurnA;
    DrawHud(*game);
    EXPECT_NEAR(game->gearTurnA - before, 1.4f, 1e-5);

    // A score lowered by the end-of-run rounding wraps as unsigned and still
    // caps rather than turning backwards.
    game->score -= 5;
    before = game->gearTurnA;
    DrawHud(*game);
    EXPECT_NEAR(game->gearTurnA - before, 1.4f, 1e-5);
}

}  // namespace
