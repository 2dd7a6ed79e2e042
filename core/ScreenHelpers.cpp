#include "core/ScreenHelpers.h"

#include <cmath>
#include <cstdio>

#include "core/Assets.h"
#include "core/Input.h"
#include "core/Save.h"
#include "platform/Platform.h"

bool FadeInBlend(int t, int start, int end, double k, FadeBlend& out) {
    if (t <= start) return false;
    if (t < end) {
        out = {BlendAlpha, static_cast<int>(static_cast<double>(t - start) * 255.0 / (end - start) * k)};
    } else if (k == 1.0) {
        out = {BlendNone, 255};
    } else {
        out = {BlendAlpha, static_cast<int>(255.0 * k)};
    }
    return true;
}

bool FadeIn(int t, int start, int end, double k) {
    FadeBlend b;
    if (!FadeInBlend(t, start, end, k, b)) return false;
    SetBlendMode(b.mode, b.param);
    return true;
}

float ZoomIn(int t, int start, int end) {
    if (t <= start) return 0.0f;
    if (t >= end) return 1.0f;
    const double span = end - start;
    return static_cast<float>(std::pow(1.2 * span / ((t - start) + 0.2 * span), 0.7));
}

void StepCursor(int& c) {
    if (CursorAtRest(c)) return;
    const int r = (c + 1000) % 100;
    if (c % 2 == 0) {
        if (r >= 96) c = c - r + 100;
        else c += 4;
    } else {
        if (r < 5) c -= r;
        else c -= 4;
    }
}

CursorSpan CursorPosition(int c) {
    const int r = (c + 1000) % 100;
    return {c - r, r / 100.0};
}

bool AnyPressed(int mask) {
    for (int bit = 1; bit <= mask; bit <<= 1)
        if ((mask & bit) && Pressed(bit)) return true;
    return false;
}

int MenuPresses(int& kept, int cursor, int mask) {
    int now = 0;
    for (int bit = 1; bit <= mask; bit <<= 1)
        if ((mask & bit) && Pressed(bit)) now |= bit;
    if (!CursorAtRest(cursor)) {
        kept |= now;
        return 0;
    }
    now |= kept;
    kept = 0;
    return now;
}

int GlyphCell(char ch) {
    if (ch >= '1' && ch <= '9') return ch - '1';
    switch (ch) {
        case '0': return 9;
        case '(': return 10;
        case ')': return 11;
        case '/': return 12;
        case '?': return 13;
        case '.': return 14;
        case ':': return 15;
        default: return -1;
    }
}

void DrawGlyphText(int x, int y, const char* text, int length, const FieldFit& fit) {
    // A shorter text than `length` simply ends early.
    for (int i = 0; i < length && text[i] != '\0'; ++i) {
        const int cell = GlyphCell(text[i]);
        if (cell >= 0) FitImage(fit, x + 27 * i, y, ScoreNumberImages[cell]);
    }
}

namespace {
// "(????/??/??)", spelt out so that no compiler reads trigraphs in it.
constexpr char kEmptySlotText[] = {'(', '?', '?', '?', '?', '/', '?', '?', '/', '?', '?', ')', '\0'};
}  // namespace

void DrawReplaySlotList(const FieldFit& fit) {
    for (int i = 0; i < 5; ++i) {
        const ReplaySlot& r = ReplaySlots[i];
        const int y = ReplaySlotRowY(i);
        if (r.Empty()) {
            DrawGlyphText(210, y, kEmptySlotText, 12, fit);
            continue;
        }
        char text[64];
        std::snprintf(text, sizeof text, "(%04d/%02d/%02d)", r.year, r.month, r.day);
        DrawGlyphText(210, y, text, 12, fit);
        // The code comes from the file unchecked; only the sheet's cells draw.
        if (r.difficultyCode >= 0 && r.difficultyCode <= 3)
            FitImage(fit, 115, y + 1, DifficultyImages[r.difficultyCode]);
    }
}
