#include "game/BossStaging.h"
#include "game/EndScreens.h"
#include "game/Practice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "bosses/CBoss.h"
#include "bosses/PhaseTable.h"
#include "core/Assets.h"
#include "core/Faces.h"
#include "core/FieldFit.h"
#include "game/AttackTitles.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "run/AttackNote.h"
#include "run/FieldScreen.h"

namespace {
constexpr int kFieldLeft = 20, kFieldRight = 440, kFieldMid = 230;
constexpr int kCardFrames = 170;      // the entry card, from the entry's first frame
constexpr int kCutInFrames = 80;      // the boss sweeping across as an attack opens
constexpr int kBannerDrop = 70;       // the banner glides up to its place by then
constexpr int kResultFrames = 150;    // an attack's result, from its successor's first frame

const unsigned kGold = 0xF2D27A, kInk = 0x1A1030, kPale = 0xE8E2F4, kFailed = 0xB8A8C0;

CBoss* LiveBoss() {
    CBoss* found = nullptr;
    ForEachTask<CBoss>(BossPool, [&](CBoss* b) {
        if (!found) found = b;
    });
    return found;
}

void Centred(const char* text, int y, unsigned colour, int size, bool heading, int shift = 0) {
    const int w = heading ? HeadingTextWidth(text, size) : ReadingTextWidth(text, size);
    const int x = kFieldMid - w / 2 + shift;
    if (heading)
        DrawHeadingText(x, y, text, colour, size, kInk);
    else
        DrawReadingText(x, y, text, colour, size);
}

void DrawEntryCard(const BossBill& bill, int t) {
    const double k = StagingFade(t, 20, kCardFrames);
    if (k <= 0) return;
    // The card slides in from the right and settles.
    const int shift = static_cast<int>((1 - std::min(1.0, t / 24.0)) * 60);
    DrawPlate(kFieldLeft, 180, kFieldRight, 268, k);
    SetBlendMode(BlendAlpha, static_cast<int>(255 * k));
    Centred(bill.name, 188, kGold, 46, true, shift);
    Centred(bill.title, 240, kPale, 17, false, -shift);
    SetBlendMode(BlendNone, 255);
}

void DrawCutIn(const BossBill& bill, int t) {
    if (t >= kCutInFrames) return;
    ImageSlot& img = Image(bill.portrait);
    // Sweeps from right to left across the upper field, fading in and out.
    const double u = t / double(kCutInFrames);
    const int x = static_cast<int>(kFieldRight - 40 - u * 300);
    const double k = std::sin(u * 3.14159265358979);
    SetFilterMode(1);
    SetBlendMode(BlendAlpha, static_cast<int>(110 * k));
    DrawImageRotated(x, 170, 4.0, -0.12, GetImage(img), 1);
    SetFilterMode(0);
    SetBlendMode(BlendNone, 255);
}

void DrawAttackBanner(const char* title, int t) {
    const int size = 17;
    const int w = HeadingTextWidth(title, size);
    // Opens large near the middle of the field, then glides up under the bar
    // and stays there, right-aligned, for the rest of the attack.
    const double glide = std::clamp((t - 30) / double(kBannerDrop - 30), 0.0, 1.0);
    const double ease = glide * glide * (3 - 2 * glide);
    // It settles below the timer, which it would otherwise cover.
    const int y = static_cast<int>(150 + (52 - 150) * ease);
    const int x = kFieldRight - 10 - w;
    const double k = std::min(1.0, t / 15.0);
    DrawPlate(x - 10, y - 3, kFieldRight, y + size + 5, k * (0.6 + 0.4 * (1 - ease)));
    SetBlendMode(BlendAlpha, static_cast<int>(255 * k));
    DrawHeadingText(x, y, title, kGold, size, kInk);
    SetBlendMode(BlendNone, 255);
}

void DrawResult(int t) {
    const double k = StagingFade(t, 12, kResultFrames);
    if (k <= 0) return;
    char text[32];
    FormatAttackResult(LastAttackNote.bonus, LastAttackNote.failed, text);
    DrawPlate(kFieldLeft + 60, 96, kFieldRight - 60, 152, k);
    SetBlendMode(BlendAlpha, static_cast<int>(255 * k));
    Centred(AttackTitle(LastAttackNote.phase), 102, kPale, 14, false);
    Centred(text, 118, LastAttackNote.failed ? kFailed : kGold, 28, true);
    SetBlendMode(BlendNone, 255);
}

// Small gears under the bar's left end, one per attack left; the attack under
// way turns.
void DrawPips(int left, bool attacking, int drawCount) {
    static ImageSlot& gear = Image("graphic\\system\\gear\\gear40.png");
    SetFilterMode(1);
    for (int i = 0; i < left; ++i) {
        const bool current = attacking && i == 0;
        const double angle = current ? drawCount * 0.08 : 0.0;
        SetBlendMode(BlendAlpha, current ? 255 : 190);
        DrawImageRotated(34 + 13 * i, 26, 0.3, angle, GetImage(gear), 1);
    }
    SetFilterMode(0);
    SetBlendMode(BlendNone, 255);
}

// A small pointer on the field's lower edge under the boss, for a player
// whose eyes stay near the ship.
void DrawMarker(double bossX) {
    const int x = FieldScreenX(bossX);
    if (x < kFieldLeft + 6 || x > kFieldRight - 6) return;
    SetBlendMode(BlendAlpha, 150);
    DrawBox(x - 13, 471, x + 14, 480, kInk, 1);
    SetBlendMode(BlendAlpha, 230);
    for (int i = 0; i < 7; ++i) DrawBox(x - i, 472 + i, x + i + 1, 473 + i, i < 2 ? kPale : 0xE0605A, 1);
    SetBlendMode(BlendNone, 255);
}
}  // namespace

double StagingFade(int t, int fade, int hold) {
    if (t < 0 || t >= hold) return 0;
    return std::min({1.0, (t + 1) / double(fade), (hold - t) / double(fade)});
}

void FormatAttackResult(int64_t bonus, bool failed, char out[32]) {
    if (failed) {
        std::snprintf(out, 32, "Bonus failed");
        return;
    }
    char grouped[24];
    FormatPoints(bonus, grouped, sizeof grouped);
    std::snprintf(out, 32, "Bonus %s", grouped);
}

void DrawBossStaging(const scGame& g) {
    const CBoss* boss = LiveBoss();
    if (!boss) return;
    const int32_t id = g.bossPhaseId;
    const BossBill* bill = BillOfPhase(id);
    if (!bill) return;
    const bool attacking = IsAttack(static_cast<PhaseId>(id));
    const int t = static_cast<int>(boss->frame);

    if (g.bossHpMax != -1 && g.bossHp != -1) DrawPips(AttacksLeft(id, Difficulty), attacking, g.drawCount);
    DrawMarker(boss->x);
    // The cards keep to the upper field, clear of the dialogue window, and
    // give way to the pause menu.
    if (g.pauseCount != 0) return;
    if (id == bill->entry) DrawEntryCard(*bill, t);
    if (attacking) {
        DrawCutIn(*bill, t);
        DrawAttackBanner(AttackTitle(id), t);
    } else if (LastAttackNote.phase != 0 && BillOfPhase(LastAttackNote.phase) == bill && id > LastAttackNote.phase) {
        DrawResult(t);
    }
}
