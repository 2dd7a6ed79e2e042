// The clear screen (mode 3, or 10 when re-entered without its intro): the
// clear bonus is paid and the final score enters the high-score table on the
// first frame; the menu leads to the replay-save screen (upper item) or on
// to the staff roll (lower item).
#include <algorithm>
#include <cstdio>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Faces.h"
#include "core/Save.h"
#include "game/EndScreens.h"
#include "game/HighScores.h"
#include "game/NameEntry.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"

void scGame::ClearFrame() {
    if (mode == ModeClear && stageFrame == 1) {
        score = FinalScore(score, true, *ship, stage2Start);
        OpenNameEntryAt(InsertHighScore(Difficulty, score, 1, Today()));
        WriteSave();
        PlayBgm(BgmEnd);
    }

    ClearScreen();
    DrawResultScreen(*this, ClearLook);
    fps.Draw(616, 468);
    PresentFrame();

    ResultMenuInput(*this, mode == ModeClear ? 280 : 40);
    if (stageFrame == kPathAEnd) {
        Finished = true;
        NextScene = SceneStaffRoll;
    } else if (stageFrame == kPathBEnd) {
        mode = ModeSaveAfterClear;
        stageFrame = 0;
        menuCursor = 0;
    }
}

namespace {
// The bill's rows come in one by one under the title, the total last, and
// all go as the score slides down and the menu comes.
constexpr int kBillFrom = 60, kBillStep = 16, kBillFade = 24;
constexpr int kBillGoFrom = 200, kBillGoFrames = 30;
}  // namespace

void DrawClearBonus(const scGame& g, int t, double e, const FieldFit& fit) {
    if (t >= kBillGoFrom + kBillGoFrames) return;
    const ClearBonusBill bill = ClearBonusParts(g.ship->lives, g.ship->bombs, g.ship->power);
    const double going = 1.0 - std::clamp(static_cast<double>(t - kBillGoFrom) / kBillGoFrames, 0.0, 1.0);
    const int size = static_cast<int>(22 * fit.scale + 0.5);
    const unsigned pale = 0xE8E2F4, gold = 0xF2D27A;
    char count[16], points[32];
    auto row = [&](int i, int y, const char* label, const char* counted, int64_t value, unsigned colour) {
        const double in = std::clamp(static_cast<double>(t - (kBillFrom + kBillStep * i)) / kBillFade, 0.0, 1.0);
        const double k = in * going * e;
        if (k <= 0) return;
        SetBlendMode(BlendAlpha, static_cast<int>(255 * k));
        FormatPoints(value, points, sizeof points);
        DrawReadingText(fit.X(130), fit.Y(y), label, colour, size);
        if (counted[0] != '\0') DrawReadingText(fit.X(300), fit.Y(y), counted, pale, size);
        DrawReadingText(fit.X(510) - ReadingTextWidth(points, size), fit.Y(y), points, colour, size);
    };
    for (int i = 0; i < kClearBonusParts; ++i) {
        const ClearBonusPart& p = bill.parts[i];
        if (i == 0) count[0] = '\0';
        else std::snprintf(count, sizeof count, "x %d", static_cast<int>(p.count));
        row(i, 306 + 30 * i, p.label, count, p.points, pale);
    }
    row(kClearBonusParts, 432, "Clear bonus", "", bill.total, gold);
    SetBlendMode(BlendNone, 255);
}
