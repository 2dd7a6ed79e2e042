// The high-score screen: one page per difficulty.
#include <cstdio>

#include "core/Assets.h"
#include "core/Faces.h"
#include "core/SideSettings.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/ScreenHelpers.h"
#include "front/scTitle.h"
#include "platform/Platform.h"

namespace {
// Left and Right are left out of this set, so they turn pages instead of closing the screen.
constexpr int kLeaveButtons = BtnShot | BtnBomb | BtnA | BtnS | BtnSlow | BtnSpace | BtnEsc;

struct ScorePictures {
    ImageSlot& sprite = Image("graphic\\system\\Score\\Sprite.png");
    ImageSlot& left = Image("graphic\\system\\Config\\LeftCursor.png");
    ImageSlot& right = Image("graphic\\system\\Config\\RightCursor.png");
    ImageSlot& esc = Image("graphic\\system\\config\\EscSprite.png");
};
ScorePictures& Pics() {
    static ScorePictures pics;
    return pics;
}
}  // namespace

void scTitle::ScoreLogic() {
    if (screenFrames < SubScreenInputFrame) return;
    // subCursor serves as the page number here, 0 to 2, one page for each difficulty.
    int& page = subCursor;
    // Leaving is checked first, so if a leave button and an arrow are pressed on the same frame,
    // the screen closes.
    if (AnyPressed(kLeaveButtons)) {
        PlaySe(SeCancel);
        PlaySe(SeReplayClose);
        CloseSubScreen();
    } else if (Pressed(BtnLeft) && page > 0) {
        PlaySe(SeCursor);
        page -= 1;
    } else if (Pressed(BtnRight) && page < 2) {
        PlaySe(SeCursor);
        page += 1;
    }
}

void scTitle::DrawScores() {
    DrawMainMenu();
    DrawPanels();
    ScorePictures& p = Pics();
    const int page = subCursor;
    if (FadeIn(PanelTime(), 80, 130, 1)) {
        DrawImage(30, 20, GetImage(p.sprite), 1);
        DrawImage(450, 20, DifficultyImages[page + 1], 1);
        // Each page shows nine entries, 38 pixels apart.
        for (int i = 0; i < 9; ++i) {
            const HighScoreEntry& e = HighScoreTable[page][i];
            char text[64];
            // The score in the large digits, then the player's name and the
            // date in the reading face (the name would not fit in digits).
            std::snprintf(text, sizeof text, "%07u", e.score);
            DrawGlyphText(90, 97 + 38 * i, text, 7);
            const int y = 97 + 38 * i;
            const std::string& name = HighScoreNames[page][i];
            // The digits are drawn before this check, so an empty entry still shows 0000000 but no
            // name or date.
            if (e.score == 0) continue;   // never filled
            DrawReadingText(300, y + 2, name.empty() ? "-" : name.c_str(), GetColor(255, 255, 255), 22);
            std::snprintf(text, sizeof text, "%04d/%02d/%02d", e.year, e.month, e.day);
            DrawReadingText(455, y + 6, text, GetColor(200, 205, 220), 17);
        }
        // An arrow appears only on a side where another page exists.
        if (page != 2) DrawImage(552, 26, GetImage(p.right), 1);
        if (page != 0) DrawImage(415, 26, GetImage(p.left), 1);
    }
    // The Esc hint is drawn on every frame, even before the panel has faded in.
    DrawHint(GetImage(p.esc), 420, 440);
}
