// The practice screen: a boss, then one of its attacks (or the whole fight),
// then the difficulty; each attack shows its capture history.
#include <cstdio>
#include <string>
#include <vector>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Faces.h"
#include "core/Input.h"
#include "core/PracticeHistory.h"
#include "core/ReplayFile.h"
#include "core/ScreenHelpers.h"
#include "front/scTitle.h"
#include "game/AttackTitles.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
// Row i of the boss step picks kFights[i]; m.boss is that row, and the fight id (not the row) is
// what keys the history and the attack tables.
constexpr int kFights[4] = {PracticeBoss1, PracticeBoss2, PracticeBoss3, PracticeMidBoss};
// Indexed by difficulty 0 to 2; these are also the N, H, EX columns and labels drawn on the attack
// and difficulty steps.
const char* const kDifficultyNames[3] = {"N", "H", "EX"};

// Rows of a step: bosses, "whole fight" and the attacks of the most
// demanding difficulty, the three difficulties.
int RowCount(const scTitle::PracticeMenu& m) {
    // Step 1 lists attacks as difficulty 2 counts them, plus row 0 for the whole fight: a boss
    // with 5 attacks there gives 6 rows.
    if (m.step == 0) return 4;
    if (m.step == 1) return 1 + BossAttackCount(kFights[m.boss], 2);
    return 3;
}

// An attack practice on a difficulty the attack is not part of cannot start.
bool Playable(const scTitle::PracticeMenu& m, int difficulty) {
    // Attack 0 (the whole fight) passes whenever the count is not negative; attack 5 on a
    // difficulty counting 4 fails.
    return m.attack <= BossAttackCount(kFights[m.boss], difficulty);
}

// Gives "-" with no entry or no attempts, "0/7" for 7 attempts without a capture, and "3/7
// 120000" for 3 captures with a best bonus of 120000.
std::string HistoryText(const PracticeHistory& h, int boss, int attack, int difficulty) {
    const auto it = h.find({boss, attack, difficulty});
    if (it == h.end() || it->second.attempts == 0) return "-";
    char text[64];
    if (it->second.captures == 0) std::snprintf(text, sizeof text, "0/%u", it->second.attempts);
    else std::snprintf(text, sizeof text, "%u/%u  %u", it->second.captures, it->second.attempts, it->second.bestBonus);
    return text;
}
}  // namespace

void scTitle::PracticeLogic() {
    // Presses are ignored for the first SubScreenInputFrame frames of the screen.
    if (screenFrames < SubScreenInputFrame) return;
    PracticeMenu& m = practice;
    // The row count is taken before this frame's choice changes the step, so it bounds the cursor
    // on the step being shown.
    const int rows = RowCount(m);
    // The cursor stops at the first and last rows; it does not wrap.
    if (Pressed(BtnUp) && m.row > 0) {
        PlaySe(SeCursor);
        m.row -= 1;
    } else if (Pressed(BtnDown) && m.row < rows - 1) {
        PlaySe(SeCursor);
        m.row += 1;
    } else if (Pressed(BtnShot)) {
        if (m.step == 0) {
            m.boss = m.row;
            // The mid-boss is practised whole: straight to the difficulty.
            m.step = kFights[m.boss] == PracticeMidBoss ? 2 : 1;
            // Attack 0 is the whole fight, so a mid-boss that skips step 1 still reaches step 2
            // with a valid attack.
            m.attack = 0;
            m.row = 0;
            PlaySe(SeSelect);
        } else if (m.step == 1) {
            m.attack = m.row;
            m.step = 2;
            m.row = 0;
            PlaySe(SeSelect);
        } else if (Playable(m, m.row)) {
            PlaySe(SeSelect);
            Difficulty = m.row;
            PracticeChoice = kFights[m.boss];
            PracticeAttackChoice = m.attack;
            // Slot 0 here, against slot + 1 on the replay screen, keeps this start apart from a
            // slot playback.
            PlaybackSlot = 0;
            NextScene = ScenePractice;
            Finished = true;
        }
    } else if (Pressed(BtnBomb) || Pressed(BtnEsc)) {
        PlaySe(SeCancel);
        if (m.step == 0) {
            PlaySe(SeReplayClose);
            CloseSubScreen();
        } else {
            // Back one step, the cursor on the choice made there.
            const bool fromMid = m.step == 2 && kFights[m.boss] == PracticeMidBoss;
            // A mid-boss never visited step 1, so going back from its difficulty step returns to
            // the bosses.
            m.step = fromMid ? 0 : m.step - 1;
            // Back at step 1 the cursor lands on the chosen attack; at step 0 it lands on the
            // chosen boss.
            m.row = m.step == 0 ? m.boss : m.attack;
        }
    }
}

void scTitle::DrawPractice() {
    DrawMainMenu();
    DrawPanels();
    // Until FadeIn reports true, only the main menu and panels are drawn.
    if (!FadeIn(PanelTime(), 80, 130, 1)) return;
    const PracticeMenu& m = practice;
    DrawTextGround(40, 24, 600, 452);
    const unsigned white = GetColor(255, 255, 255), gold = GetColor(255, 210, 120), grey = GetColor(130, 130, 140);
    const PracticeHistory& history = m.history;
    DrawReadingText(60, 36, "Practice", gold, 30);
    static const char* const kSteps[3] = {"Choose a boss", "Choose an attack", "Choose a difficulty"};
    DrawReadingText(60, 76, kSteps[m.step], white, 18);

    const int fight = kFights[m.boss];
    char line[128];
    const int rows = RowCount(m);
    for (int i = 0; i < rows; ++i) {
        // Rows are 28 pixels apart, the first at y 112.
        const int y = 112 + 28 * i;
        const bool on = i == m.row;
        unsigned colour = on ? gold : white;
        if (m.step == 0) {
            std::snprintf(line, sizeof line, "%s", PracticeBossName(kFights[i]));
        } else if (m.step == 1) {
            if (i == 0) {
                std::snprintf(line, sizeof line, "Whole fight");
            } else {
                std::snprintf(line, sizeof line, "Attack %d", i);
                // Captures per difficulty, in columns N, H, EX.
                for (int d = 0; d < 3; ++d) {
                    // For attack row i, each column shows the history if the attack exists on that
                    // difficulty, else "none" in grey; the columns sit at x 200, 335 and 470.
                    const std::string h = std::string(kDifficultyNames[d]) + "  " +
                                          (i <= BossAttackCount(fight, d) ? HistoryText(history, fight, i, d) : "none");
                    DrawReadingText(200 + 135 * d, y + 2, h.c_str(), i <= BossAttackCount(fight, d) ? white : grey, 16);
                }
            }
        } else {
            // An unplayable difficulty reads "(no such attack)" in grey; for the whole fight the
            // history part stays empty.
            const bool playable = Playable(m, i);
            if (!playable) colour = grey;
            std::snprintf(line, sizeof line, "%s      %s", kDifficultyNames[i],
                          !playable      ? "(no such attack)"
                          : m.attack > 0 ? HistoryText(history, fight, m.attack, i).c_str()
                                         : "");
        }
        if (on) DrawReadingText(60, y, ">", gold, 20);
        DrawReadingText(84, y, line, colour, 20);
    }
    if (m.step > 0) {
        // The attack under the cursor (or chosen) by its name, as its banner
        // shows it; on the difficulty step, in that difficulty's order.
        const int attack = m.step == 1 ? m.row : m.attack;
        // On step 2 this uses the difficulty under the cursor if it holds the attack, else
        // difficulty 2, whose attacks step 1 lists.
        const int difficulty = m.step == 2 && Playable(m, m.row) ? m.row : 2;
        std::string where = PracticeBossName(fight);
        if (attack > 0) {
            // Attack n is phases[n - 1]; an attack past the end of the list shows its number but
            // no title.
            const std::vector<int32_t> phases = AttackPhases(fight, difficulty);
            where += ", attack " + std::to_string(attack);
            if (attack <= static_cast<int>(phases.size())) where += ": " + std::string(AttackTitle(phases[attack - 1]));
        } else if (m.step == 2) {
            where += ", whole fight";
        }
        DrawReadingText(60, 380, where.c_str(), white, 18);
    }
    DrawReadingText(60, 420, "Z choose   X back      captures/attempts  best bonus", grey, 16);
}
