// What a practice shows besides the field: the name of the fight in the HUD
// and the result on a plate when the fight is over.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/Assets.h"
#include "core/Faces.h"
#include "core/Input.h"
#include "core/ReplayFile.h"
#include "core/UserFiles.h"
#include "game/EndScreens.h"
#include "game/Hud.h"
#include "game/Practice.h"
#include "platform/Platform.h"

namespace {
const char* const kDifficultyNames[3] = {"N", "H", "EX"};

const char* DifficultyName() { return Difficulty >= 0 && Difficulty <= 2 ? kDifficultyNames[Difficulty] : "?"; }

// "Petra  3/6" or "Petra" for the whole fight.
std::string FightLabel(const scPractice& p) {
    // Builds the HUD and result label: the boss name, plus attack number over attack count on the
    // current Difficulty for an attack practice (attack 3 of Petra's six gives "Petra  3/6").
    std::string label = PracticeBossName(p.fight);
    if (p.attack > 0) label += "  " + std::to_string(p.attack) + "/" + std::to_string(AttackPhases(p.fight).size());
    return label;
}
}  // namespace

// Two lines at the HUD's stage-name spot, the difficulty line above the fight line.
void DrawPracticeLabel(const scPractice& p) {
    const unsigned gold = GetColor(255, 210, 120), white = GetColor(255, 255, 255);
    SetBlendMode(BlendNone, 255);
    DrawReadingText(534, 24, (std::string(DifficultyName()) + " PRACTICE").c_str(), gold, 13);
    DrawReadingText(534, 39, FightLabel(p).c_str(), white, 13);
}

// Runs in place of a game frame once the practice is over. It redraws the frozen field under a dim
// and a fading plate, shows the result after 15 frames and reads keys after 30.
void scPractice::ResultFrame() {
    static ImageSlot& plate = Image("graphic\\system\\title\\spriteboard.png");
    resultFrames += 1;
    ClearScreen();
    FieldRedrawOnly = true;
    DrawField();
    FieldRedrawOnly = false;
    // The dim grows by 6 a frame to its cap of 120 at frame 20. The plate's alpha grows by 17 a
    // frame and reaches 255 at frame 15, which is when the text starts.
    DrawDim(std::min(120, resultFrames * 6));
    SetBlendMode(BlendAlpha, std::min(255, resultFrames * 17));
    // The plate of the title menu, over the middle of the field.
    DrawImage(95, 110, GetImage(plate), 1);
    SetBlendMode(BlendNone, 255);

    if (resultFrames >= 15) {
        const unsigned white = GetColor(255, 255, 255), gold = GetColor(255, 210, 120), grey = GetColor(170, 170, 180);
        char line[160];
        DrawReadingText(120, 130, "Practice", gold, 26);
        std::snprintf(line, sizeof line, "%s   %s", FightLabel(*this).c_str(), DifficultyName());
        DrawReadingText(120, 168, line, white, 18);
        // A whole-fight practice whose boss never held the timeline ended through the forty-frame
        // check, so there is no tally to show.
        if (!tally.fightSeen && attack == 0) {
            DrawReadingText(120, 200, "This fight is not in the game yet.", white, 16);
        } else {
            const bool lost = mode == ModeGameOver;
            std::snprintf(line, sizeof line, "%s", lost ? "Lost" : attack > 0 ? "Attack over" : "Fight over");
            DrawReadingText(120, 198, line, white, 16);
            std::snprintf(line, sizeof line, "Captured %d of %d", tally.captured, tally.attacks);
            DrawReadingText(120, 222, line, tally.captured > 0 ? gold : white, 16);
            std::snprintf(line, sizeof line, "Misses %d   Bombs %d", tally.misses, tally.bombs);
            DrawReadingText(120, 246, line, white, 16);
            std::snprintf(line, sizeof line, "Score %u", ShownScore(score, stage2Start));
            DrawReadingText(120, 270, line, white, 16);
        }
        DrawReadingText(120, 306, "Z retry   X save replay   Esc title", grey, 14);
        // Only one of the two notes can be up at a time. A saved replay blocks further saves, and
        // a success clears saveProblem, so they share one row.
        if (!savedReplay.empty())
            DrawReadingText(120, 330, ("saved " + std::filesystem::path(savedReplay).filename().string()).c_str(),
                            grey, 14);
        // A failed save is shown, not only heard: the player may try again elsewhere.
        if (!saveProblem.empty())
            DrawReadingText(120, 330, "replay not saved (the reason is in the corner)", grey, 14);
    }
    fps.Draw(616, 468);
    PresentFrame();

    if (resultFrames <= 30) return;   // a held fire button must not retry at once
    // ScenePractice starts a fresh practice, so retry replays the same fight and attack.
    if (Pressed(BtnShot)) {
        PlaySe(SeSelect);
        Finished = true;
        NextScene = ScenePractice;
    } else if (Pressed(BtnEsc)) {
        PlaySe(SeCancel);
        Finished = true;
        NextScene = SceneTitle;
    } else if (Pressed(BtnBomb) && savedReplay.empty() && !inputLog.empty()) {
        const std::string folder = UserFolder("replays");
        // This message is the one reported when UserFolder gives an empty path, because
        // WriteReplayFile is then never called.
        std::string error = "cannot make the folder 'replays' beside '" + SavePath + "'";
        const ReplayFile file = PracticeReplay(fight, attack, Difficulty, score, inputLog, seedLog);
        const std::string path = folder.empty() ? "" : DatedFileName(folder, "practice-", ".vrp");
        if (!path.empty() && WriteReplayFile(path, file, error)) {
            savedReplay = path;
            saveProblem.clear();
            PlaySe(SeReplaySave);
        } else {
            saveProblem = error;
            // The failure is shown in two places: the full reason in the corner notice, and a
            // short line on the plate.
            SaveNotice(error);
            PlaySe(SeCancel);
        }
    }
}

