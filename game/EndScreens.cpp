/*
 * Draws the game-over and clear screens and works out the bonus and score a run ends with.
 * DrawResultScreen reads the scene's stageFrame as the screen timer. Guided by a ResultLook, it
 * fades in the dim, the title letters, the score and rank, and the menu in turn, and scales each
 * by ChoiceFade. ResultMenuInput makes the choice by moving that timer to kPathA or kPathB.
 * ClearBonus feeds both ClearBonusParts, which splits the bonus up for display, and FinalScore,
 * which adds it to the score.
 */
#include "game/EndScreens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/Angles.h"
#include "core/Assets.h"
#include "core/FieldFit.h"
#include "core/Input.h"
#include "core/ScreenHelpers.h"
#include "game/HighScores.h"
#include "game/Hud.h"
#include "game/NameEntry.h"
#include "game/scGame.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"

namespace {
struct EndPictures {
    ImageSlot& dim = Image("graphic\\system\\Config\\ConfigBase.png");
    ImageSlot& gear = Image("graphic\\system\\gear\\gear40.png");
    ImageSlot& esc = Image("graphic\\system\\config\\EscSprite.png");
    ImageSlot& menu = Image("graphic\\system\\GameEnd\\ReplaySprite1.png");
    ImageSlot& scoreLabel = Image("graphic\\system\\GameEnd\\ReplaySprite3.png");
    ImageSlot& rankLabel = Image("graphic\\system\\GameEnd\\ReplaySprite4.png");
};
EndPictures& Pics() {
    static EndPictures pics;
    return pics;
}

// A value that holds until frame `from`, turns over half a cosine wave in
// `frames` frames and holds its negative afterwards.
double Glide(double value, int t, int from, int frames) {
    if (t <= from) return value;
    if (t >= from + frames) return -value;
    return value * std::cos(static_cast<double>(t - from) / frames * kPi);
}

bool AgainMode(int mode) { return mode == ModeGameOverAgain || mode == ModeClearAgain; }
}  // namespace

const ResultLook GameOverLook = {GameOverImages, 8, 20, 60, 20, 8, 20, 110, 70, 70, 80, 30, 150, 160};
const ResultLook ClearLook = {GameClearImages, 9, 50, 30, 50, 10, 40, 100, 80, 160, 180, 40, 210, 240};

// The timer counts up from the path value it was set to, so at kPathA + 15 the factor is 0.5 and
// at kPathA + 30 it is 0.
double ChoiceFade(int32_t t) {
    if (t < kPathA) return 1.0;
    if (t < kPathB) return 1.0 - static_cast<double>(t - kPathA) / kChoiceFadeFrames;
    return 1.0 - static_cast<double>(t - kPathB) / kChoiceFadeFrames;
}

void DrawDim(int alpha) {
    SetBlendMode(BlendAlpha, std::clamp(alpha, 0, 255));
    DrawImage(0, 0, GetImage(Pics().dim), 1);
    SetBlendMode(BlendNone, 255);
}

void DrawCursorPair(const CursorPoints& p, int32_t drawCount, const FieldFit& fit) {
    const int gear = GetImage(Pics().gear);
    const double angle = drawCount * 0.1;
    FitImageRotated(fit, p.leftX, p.leftY, angle, gear);
    FitImageRotated(fit, p.rightX, p.rightY, angle, gear);
}

// s.lower / 100 picks the item the cursor is leaving, clamped to the list, and each coordinate
// moves from that item toward the next one by s.fraction. On the last item both ends are the same
// item, so the pair stays put.
void DrawMenuCursor(int cursor, const CursorPoints* items, int itemCount, int32_t drawCount, const FieldFit& fit) {
    const CursorSpan s = CursorPosition(cursor);
    const int from = std::clamp(s.lower / 100, 0, itemCount - 1);
    const int to = std::min(from + 1, itemCount - 1);
    const CursorPoints& a = items[from];
    const CursorPoints& b = items[to];
    auto mix = [&](int p, int q) { return static_cast<int>(p + (q - p) * s.fraction); };
    DrawCursorPair({mix(a.leftX, b.leftX), mix(a.leftY, b.leftY), mix(a.rightX, b.rightX), mix(a.rightY, b.rightY)},
                   drawCount, fit);
}

void DrawEscHint(int32_t drawCount, double e, const FieldFit& fit) {
    // The alpha pulses between 120 and 220 (170 plus or minus 50 on a cosine of the draw count)
    // before e scales it.
    SetBlendMode(BlendAlpha, static_cast<int>((std::cos(drawCount * 0.04) * 50 + 170) * e));
    FitImage(fit, 420, 440, GetImage(Pics().esc));
    SetBlendMode(BlendNone, 255);
}

void DrawResultScreen(scGame& g, const ResultLook& look) {
    const int32_t t = g.stageFrame;
    const bool again = AgainMode(g.mode);
    // An "again" screen shows its intro finished and fades in as a whole.
    const int tt = again ? t + 1000 : t;
    double e = ChoiceFade(t);
    if (again && t < 40) e = t / 40.0;

    g.DrawField();
    // The path frames run past 200000000: widen before multiplying.
    const int dim = static_cast<int>(std::min<int64_t>(100, int64_t{tt} * 100 / look.dimFrames) * e);
    DrawDim(dim);
    // The screen sits on a plate inside the field, clear of the HUD.
    const FieldFit& fit = kEndScreenFit;
    DrawPlate(kPlateLeft, fit.Y(20), kPlateRight, fit.Y(460), dim / 100.0);

    for (int i = 0; i < look.letterCount; ++i) {
        const int start = look.letterStart + look.letterStep * i;
        if (!FadeIn(tt, start, start + look.letterFadeFrames, e)) continue;
        // Letters sit 64 apart from letterX0. From the fifth letter on, 20 more is added, and from
        // the seventh the row closes by 10 per letter: i = 8 lands at letterX0 + 512 + 20 - 30.
        const int x = look.letterX0 + 64 * i + (i > 3 ? 20 : 0) - (i >= 6 ? 10 * i - 50 : 0);
        // The title moves from titleY0 + titleRise to titleY0 - titleRise over the 40 frames that
        // follow titleRiseFrame.
        const double r = Glide(look.titleRise, tt, look.titleRiseFrame, 40);
        FitImage(fit, x, static_cast<int>(look.titleY0 + r), look.letters[i]);
    }

    EndPictures& p = Pics();
    if (FadeIn(tt, look.scoreFrom, look.scoreFrom + look.scoreFadeFrames, e)) {
        const int rank = HighScoreRank(Difficulty, g.score);
        // Without a rank the score stays where it first appeared.
        const double m = rank >= 0 ? Glide(1.0, tt, look.scoreSlideFrame, 30) : 1.0;
        // m goes from 1 to -1, so a ranked score slides 50 left and 210 down, and the rank moves
        // with it.
        const double v = 105 * m, w = 25 * m, h = 80 * m, in = 135 * m;
        char text[16];
        std::snprintf(text, sizeof text, "%07u", static_cast<unsigned>(g.score));
        DrawGlyphText(static_cast<int>(335 + w), static_cast<int>(305 - v), text, static_cast<int>(std::strlen(text)),
                      fit);
        FitImage(fit, static_cast<int>(35 + w), static_cast<int>(305 - v), GetImage(p.scoreLabel));
        if (rank >= 0) {
            std::snprintf(text, sizeof text, "%01d", rank + 1);
            DrawGlyphText(static_cast<int>(420 - in), static_cast<int>(330 - h), text, 1, fit);
            FitImage(fit, static_cast<int>(375 - in), static_cast<int>(330 - h), GetImage(p.rankLabel));
        }
    }

    if (FadeIn(tt, look.menuFrom, look.menuFrom + 40, e)) {
        FitImage(fit, 80, 160, GetImage(p.menu));
        // The cursor value runs from 0 to 100: 100 puts the pair at y 345, 0 at y 280, and values
        // in between glide. Above 100 the pair is not drawn.
        if (g.menuCursor <= 100) {
            const float f = 1.0f - g.menuCursor / 100.0f;
            const int y = static_cast<int>((1.0f - f) * 345.0f + f * 280.0f);
            DrawCursorPair({200, y, 420, y}, g.drawCount, fit);
        }
    }
    if (&look == &ClearLook) DrawClearBonus(g, tt, e, fit);
    if (tt > look.menuFrom) DrawNameEntry(g.drawCount);
    SetBlendMode(BlendNone, 255);
}

void ResultMenuInput(scGame& g, int32_t openFrame) {
    if (g.stageFrame <= openFrame || g.stageFrame >= kPathA) return;
    if (NameEntryInput()) return;
    if (Held(BtnShot)) {
        PlaySe(SeSelect);
        // Only a cursor resting at 100 leads to path A; any other value, including one still
        // gliding, leads to path B. Once the timer holds a path value, the check above stops all
        // further input.
        g.stageFrame = g.menuCursor == 100 ? kPathA : kPathB;
    } else if (Held(BtnUp) && g.menuCursor == 100) {
        PlaySe(SeCursor);
        StartCursorUp(g.menuCursor);
    } else if (Held(BtnDown) && g.menuCursor == 0) {
        PlaySe(SeCursor);
        StartCursorDown(g.menuCursor);
    }
    StepCursor(g.menuCursor);
}

double ClearBonus(int32_t lives, int32_t bombs, float power) {
    // power is single precision, so the sum inside is too.
    const float stock = static_cast<float>((lives * 5 + 5 + bombs) * 10000) + power * 50.0f;
    return DifficultyRate() * stock;
}

ClearBonusBill ClearBonusParts(int32_t lives, int32_t bombs, float power) {
    const double rate = DifficultyRate();
    ClearBonusBill bill{};
    bill.total = static_cast<int64_t>(std::trunc(ClearBonus(lives, bombs, power)));
    // The rates are 1.5, 2.25 and 3: these three are whole numbers.
    bill.parts[0] = {"Clear", 0, std::llround(rate * 50000.0)};
    bill.parts[1] = {"Lives", lives, std::llround(rate * lives * 50000.0)};
    bill.parts[2] = {"Bombs", bombs, std::llround(rate * bombs * 10000.0)};
    // With rate 1.5 and the example above, the total is 240225 and the fixed parts are 75000,
    // 150000 and 15000, which leaves 225 for the power.
    bill.parts[3] = {"Power", static_cast<int32_t>(power),
                     bill.total - bill.parts[0].points - bill.parts[1].points - bill.parts[2].points};
    return bill;
}

void FormatPoints(int64_t points, char* out, int size) {
    char digits[24];
    const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(points < 0 ? -points : points));
    int o = 0;
    auto put = [&](char c) {
        if (o < size - 1) out[o++] = c;
    };
    if (points < 0) put('-');
    for (int i = 0; i < n; ++i) {
        // A comma goes wherever a multiple of three digits remains: for 7 digits that is before
        // index 1 and index 4, giving 1,234,567. Output that does not fit is cut at size - 1
        // characters.
        if (i > 0 && (n - i) % 3 == 0) put(',');
        put(digits[i]);
    }
    if (size > 0) out[o] = '\0';
}

uint32_t FinalScore(uint32_t score, bool cleared, const CMyShip& ship, uint8_t stage2Start) {
    if (cleared) {
        const double bonus = ClearBonus(ship.lives, ship.bombs, ship.power);
        score = static_cast<uint32_t>(static_cast<int64_t>(std::trunc(score + bonus)));
    }
    return ShownScore(score, stage2Start);
}
