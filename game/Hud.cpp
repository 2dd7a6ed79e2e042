/*
 * Draws the HUD each frame. The boss bar, timer, staging and stage card go under the side panels,
 * then the gears, stage name, scores and counters go over them, and the replay marker shows during
 * playback. DrawHud also advances the gear spin: TurnGears folds each frame's score gain into a
 * smoothed rate kept on the game. The fade helpers turn a value's place inside a range into an
 * alpha level, used both for the HP bar textures and by other screens. HpBarPieces splits the
 * scrolling bar into at most two texture copies.
 */
#include "game/Hud.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Angles.h"
#include "core/Assets.h"
#include "core/Save.h"
#include "core/ScreenHelpers.h"
#include "game/BossStaging.h"
#include "game/Practice.h"
#include "game/ReplayWatch.h"
#include "game/StageCards.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"

namespace {
ImageSlot& GameImage(const char* file) {
    return Image((std::string("graphic\\system\\game\\") + file).c_str());
}
ImageSlot& GearImage(const char* file) {
    return Image((std::string("graphic\\system\\gear\\") + file).c_str());
}

// `count` digits of "number.png", units at x = 615, leading zeros.
void DrawDigits(int64_t value, int count, int y) {
    // Digit i sits 12 pixels left of digit i-1, so seven digits span x 543 to 615.
    for (int i = 0; i < count; ++i) {
        // Adding 10 before the second modulo keeps the digit in 0..9 even for a negative value.
        int digit = static_cast<int>(((value % 10) + 10) % 10);
        DrawImage(615 - 12 * i, y, DigitImages[digit], 1);
        value /= 10;
    }
}

void DrawBossBar(const scGame& g) {
    static ImageSlot& frame = GameImage("HPBarFrame.png");
    static ImageSlot& bar1 = GameImage("HPBar1.png");
    static ImageSlot& bar2 = GameImage("HPBar2.png");
    static ImageSlot& bar3 = GameImage("HPBar3.png");

    DrawImage(26, 8, GetImage(frame), 1);
    HpBarPiece pieces[2];
    int n = HpBarPieces(g.drawCount, g.bossHp, g.bossHpMax, pieces);
    // A bar without a maximum has nothing to show but its frame.
    float lost = g.bossHpMax > 0 ? 1.0f - static_cast<float>(g.bossHp) / static_cast<float>(g.bossHpMax) : 1.0f;
    int levels[3];
    // The lost fraction is 0 at full HP; for example, hp 300 of 1000 gives 0.7, which leaves only
    // the middle texture, drawn opaque.
    HpBarTextureLevels(lost, levels);
    ImageSlot* textures[3] = {&bar1, &bar2, &bar3};
    for (int t = 0; t < 3; ++t) {
        // The blend is reset before each texture so one texture's alpha never carries into the
        // next; kKeepBlend leaves this opaque blend in force.
        SetBlendMode(BlendNone, 255);
        if (levels[t] < 0) continue;
        if (levels[t] != kKeepBlend) SetBlendMode(BlendAlpha, levels[t]);
        int img = GetImage(*textures[t]);
        for (int i = 0; i < n; ++i) DrawImageRect(pieces[i].screenX, 11, pieces[i].srcX, 0, pieces[i].width, 6, img, 1, 0);
    }
    SetBlendMode(BlendNone, 255);
}

void DrawBossTimer(const scGame& g) {
    char text[32];
    int x = 0;
    int length = BossTimerText(g.bossTimeLeft, g.bossTimeLimit, text, &x);
    DrawSmallString(x, text, length);
}

void TurnGears(scGame& g) {
    uint32_t gain = g.score - g.lastScore;
    g.lastScore = g.score;
    // Exponential smoothing keeps 49/50 of the rate and adds a third of the gain; a steady gain of
    // 60 a frame settles at 60 / 3 * 50 = 1000.
    g.scoreRate = static_cast<float>(gain) / 3.0f + g.scoreRate * 49.0f / 50.0f;
    // A rate of 100 maps to 1, capped at 1.4, so gear A turns at most 1.4 a frame while gear B
    // always turns at least 0.3.
    float rate = std::min(g.scoreRate / 100.0f, 1.4f);
    g.gearTurnA += rate;
    g.gearTurnB += rate * 0.25f + 0.3f;
}

void DrawGears(const scGame& g) {
    static ImageSlot& gear220 = GearImage("gear220.png");
    static ImageSlot& gear180 = GearImage("gear180_3.png");
    static ImageSlot& gear250 = GearImage("gear250.png");
    static ImageSlot& gear150 = GearImage("gear150.png");
    static ImageSlot& gear120 = GearImage("gear120.png");
    static ImageSlot& front = GameImage("Bank_r_1.png");
    float power = g.ship ? g.ship->power : 0.0f;

    DrawImageRotated(607, 504, 1.0, -g.gearTurnA / 16 - 0.35, GetImage(gear220), 1, 0);
    DrawImageRotated(628, 287, 1.0, PowerGaugeAngle(power), GetImage(gear180), 1, 0);
    DrawImageRotated(640, 73, 1.0, -g.gearTurnB / 12 - 0.4, GetImage(gear250), 1, 0);
    DrawImageRotated(516, 201, 1.0, g.gearTurnB / 8 - 0.14, GetImage(gear150), 1, 0);
    // The front panel is drawn after the three gears behind it and before gear120, which therefore
    // lies on top of it.
    DrawImage(440, 0, GetImage(front), 1);
    DrawImageRotated(517, 381, 1.0, g.gearTurnA / 8, GetImage(gear120), 1, 0);
}

void DrawStageName(const scGame& g) {
    // A practice run shows its own label instead of a stage image.
    if (const auto* practice = dynamic_cast<const scPractice*>(&g)) {
        DrawPracticeLabel(*practice);
        return;
    }
    // Seven images: stage 1 uses 2 * Difficulty, any other stage the odd index after it, and stage
    // 4 uses index 6; for example, H (1) on stage 2 gives 3.
    int j = g.stage == 4 ? 6 : g.stage == 1 ? 2 * Difficulty : 2 * Difficulty + 1;
    // An out-of-range difficulty draws no name.
    if (j >= 0 && j < 7) DrawImage(534, 29, StageNameImages[j], 1);
}

void DrawScores(const scGame& g) {
    uint32_t shown = ShownScore(g.score, g.stage2Start);
    // The high score shown is the larger of the table's best and the current shown score, so it
    // climbs along with a run that passes the table.
    uint32_t high = shown;
    if (Difficulty >= 0 && Difficulty <= 2)
        for (const HighScoreEntry& e : HighScoreTable[Difficulty]) high = std::max(high, e.score);
    DrawDigits(high, 7, 75);
    DrawDigits(shown, 7, 118);
}

void DrawCounters(const scGame& g) {
    static ImageSlot& lifeIcon = GameImage("LifeIcon.png");
    static ImageSlot& bombIcon = GameImage("BombIcon.png");
    DrawDigits(g.grazeCount, 4, 244);
    if (!g.ship) return;
    // Power times ten, truncated, in four digits; for example, 12.5 shows 0125.
    DrawDigits(static_cast<int64_t>(g.ship->power * 10), 4, 280);
    // Life and bomb icons step 26 pixels left from x 602, one per life or bomb.
    for (int i = 0; i < g.ship->lives; ++i) DrawImage(602 - 26 * i, 184, GetImage(lifeIcon), 1);
    for (int i = 0; i < g.ship->bombs; ++i) DrawImage(602 - 26 * i, 212, GetImage(bombIcon), 1);
}
}  // namespace

void DrawSmallString(int x, const char* text, int length) {
    // Stops at `length` or at the string's terminator, whichever comes first.
    for (int i = 0; i < length && text[i] != '\0'; ++i) {
        char c = text[i];
        if (c == ' ') continue;
        int cell = GlyphCell(c);
        if (c == '.') {
            DrawImage(x - 4, 20, SmallScoreNumberImages[cell], 1);
            x += 10;
            continue;
        }
        // A character without a glyph cell leaves a blank but still advances 18 pixels.
        if (cell >= 0) DrawImage(x, 20, SmallScoreNumberImages[cell], 1);
        x += 18;
    }
}

// A linear ramp: v 0.525 in 0.5..0.55 gives 127. Below lo nothing is drawn; above hi the current
// blend is kept.
int FadeInLevel(float v, float lo, float hi) {
    if (v < lo) return -1;
    if (v <= hi) return static_cast<int>((v - lo) * 255 / (hi - lo));
    return kKeepBlend;
}

// The mirror of FadeInLevel: v 0.525 in 0.5..0.55 gives 255 - 127.5, truncated to 127.
int FadeOutLevel(float v, float lo, float hi) {
    if (v > hi) return -1;
    if (v >= lo) return static_cast<int>(255 - (v - lo) * 255 / (hi - lo));
    return kKeepBlend;
}

// Sets a blend only for a real alpha, so kKeepBlend leaves whatever blend the caller had set.
bool FadeInAlpha(float v, float lo, float hi) {
    int level = FadeInLevel(v, lo, hi);
    if (level >= 0 && level != kKeepBlend) SetBlendMode(BlendAlpha, level);
    return level >= 0;
}

bool FadeOutAlpha(float v, float lo, float hi) {
    int level = FadeOutLevel(v, lo, hi);
    if (level >= 0 && level != kKeepBlend) SetBlendMode(BlendAlpha, level);
    return level >= 0;
}

void HpBarTextureLevels(float lost, int levels[3]) {
    // Above half HP, between half and 15 %, below 15 %, with 5 % cross-fades.
    levels[0] = FadeOutLevel(lost, 0.5f, 0.55f);
    // A negative level means less than half the HP is lost, so the middle texture stays hidden.
    int in = FadeInLevel(lost, 0.5f, 0.55f);
    if (in < 0) {
        levels[1] = -1;
    } else {
        // Between 0.8 and 0.85 the middle texture fades out while the third fades in; at 0.82 they
        // get 153 and 102. Past 0.85 the middle one is hidden.
        int out = FadeOutLevel(lost, 0.8f, 0.85f);
        // When both set an alpha the second prevails.
        levels[1] = out < 0 ? -1 : out != kKeepBlend ? out : in;
    }
    levels[2] = FadeInLevel(lost, 0.8f, 0.85f);
}

int HpBarPieces(int drawCount, int hp, int hpMax, HpBarPiece out[2]) {
    // The scroll offset advances 1.2 columns a frame and wraps at the texture's 392 width;
    // drawCount 400 gives 480 % 392 = 88.
    int d = static_cast<int>(drawCount * 1.2) % 392;
    // The filled width in texture columns, multiplied in 64 bits before dividing; hp 500 of 1000
    // gives 196.
    int w = hpMax > 0 ? static_cast<int>(static_cast<int64_t>(hp) * 392 / hpMax) : 0;
    int n = 0;
    auto add = [&](int srcX, int width, int screenX) {
        // Zero-width pieces are dropped, so an empty bar yields no pieces.
        if (width > 0) out[n++] = {srcX, width, screenX};
    };
    // When the offset lies inside the fill, the texture's last d columns come first and its start
    // follows, so the pattern scrolls. With d 88 and w 196, columns 304 on go to x 29, then 108
    // columns from 0 go to x 117.
    if (d < w) {
        add(392 - d, d, 29);
        add(0, w - d, 29 + d);
    } else {
        add(392 - d, w, 29);
    }
    return n;
}

// Drops the last digit and puts a 1 there for a run begun at stage 2; 123457 becomes 123451, or
// 123450 otherwise.
uint32_t ShownScore(uint32_t score, uint8_t stage2Start) { return score / 10 * 10 + (stage2Start == 1 ? 1 : 0); }

// Below 190 the gear wobbles slightly around 0, and from 190 to 200 it turns linearly to -pi/2.
// From 200 to 390 it wobbles around -pi/2, and from 400 on it wobbles around -pi, each wobble
// larger than the last.
double PowerGaugeAngle(float power) {
    double p = power;
    if (p < 190) return std::sin(p / 190 * kPi * 24) / -30;
    if (p < 200) return (p - 190) * (-kPi / 2) / 10;
    if (p < 390) return -kPi / 2 - std::sin((p - 200) / 190 * kPi * 24) / 20;
    if (p < 400) return ((p - 190) / 10 + 1) * (-kPi / 2);
    return -kPi - std::sin((p - 400) / 190 * kPi * 24) / 15;
}

int BossTimerText(int timeLeft, int timeLimit, char out[32], int* x) {
    // Time is counted in frames at 60 a second: 1234 frames gives 20 seconds and 34 * 100 / 60 =
    // 56 hundredths, shown as "20.56".
    int seconds = timeLeft / 60;
    int hundredths = ((timeLeft % 60) * 100) / 60;
    // 8 pixels left of where the two lengths would start flush with the
    // field's edge: the last digit stays clear of the HUD frame at x = 440.
    if (timeLimit / 60 < 100) {
        std::snprintf(out, 32, "%02d.%02d", seconds, hundredths);
        *x = 352;
        return 5;
    }
    std::snprintf(out, 32, "%03d.%02d", seconds, hundredths);
    *x = 334;
    return 6;
}

void DrawHud(scGame& g) {
    // A -1 in either the maximum or the current HP means no bar is drawn.
    if (g.bossHpMax != -1 && g.bossHp != -1) DrawBossBar(g);
    if (g.bossTimeLimit != -1 && g.bossTimeLeft != -1) DrawBossTimer(g);
    // Under the side panels, so nothing of it reaches over the HUD.
    DrawBossStaging(g);
    DrawStageCard(g);

    static ImageSlot& left = GameImage("Bank_l.png");
    static ImageSlot& back = GameImage("Bank_r_2.png");
    SetBlendMode(BlendNone, 255);
    DrawImage(0, 0, GetImage(left), 1);
    DrawImage(440, 0, GetImage(back), 1);

    // The gears advance by one step for each DrawHud call.
    TurnGears(g);
    DrawGears(g);
    DrawStageName(g);
    DrawScores(g);
    DrawCounters(g);

    if (PlaybackSlot != 0) {
        static ImageSlot& esc = Image("graphic\\system\\config\\EscSprite.png");
        // The marker's alpha pulses between 120 and 220.
        float pulse = std::cos(static_cast<float>(g.drawCount) * 0.04f) * 50 + 170;
        SetBlendMode(BlendAlpha, static_cast<int>(pulse));
        DrawImage(480, 440, GetImage(esc), 1);
        DrawWatchStatus(g);
    }
    SetBlendMode(BlendNone, 255);
}
