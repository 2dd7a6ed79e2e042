// The title's intro and main menu, and the title picture every screen shares.
#include <algorithm>
#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/PracticeHistory.h"
#include "core/ScreenHelpers.h"
#include "front/scTitle.h"
#include "platform/Platform.h"
#include "platform/ReducedLayer.h"

namespace {
struct TitlePictures {
    ImageSlot& back = Image("graphic\\system\\title\\back.png");
    ImageSlot& glow1 = Image("graphic\\system\\title\\back_glow1.png");
    ImageSlot& glow2 = Image("graphic\\system\\title\\back_glow2.png");
    ImageSlot& title = Image("graphic\\system\\title\\title.png");
    ImageSlot& board = Image("graphic\\system\\title\\spriteboard.png");
    ImageSlot& items = Image("graphic\\system\\title\\sprite.png");
    ImageSlot& cursor = Image("graphic\\system\\title\\system_cursor_h_1.png");
};
TitlePictures& Pics() {
    static TitlePictures pics;
    return pics;
}

struct Gear {
    const char* path;
    int x, y;
    int from, to;   // fade-in window of the intro
};
constexpr Gear kGears[7] = {
    {"graphic\\system\\gear\\basegear.png", 140, 340, 50, 100},
    {"graphic\\system\\gear\\gear300.png", 294, 479, 90, 130},
    {"graphic\\system\\gear\\gear250.png", 428, 278, 60, 100},
    {"graphic\\system\\gear\\gear200.png", 612, 120, 80, 120},
    {"graphic\\system\\gear\\gear180.png", 597, 360, 70, 110},
    {"graphic\\system\\gear\\gear150.png", 530, 490, 90, 120},
    {"graphic\\system\\gear\\gear120.png", 486, 187, 100, 130},
};

ImageSlot& GearImage(int i) {
    static ImageSlot* slots[7] = {};
    if (!slots[i]) slots[i] = &Image(kGears[i].path);
    return *slots[i];
}

// Meshing gears turn at rates set by their sizes, some the other way round.
double GearAngle(int i, double spin) {
    switch (i) {
        case 0: return spin;
        case 1: return spin * 20 / 15 - 0.17;
        case 2: return 0.2 - spin * 20 / 12;
        case 3: return 0.03 - spin * 20 / 12;
        case 4: return spin * 20 / 10 + 0.124;
        case 5: return 0.58 - spin * 20 * 0.125;
        default: return spin * 20 * 0.125 - 0.03;
    }
}
}  // namespace

void scTitle::MainMenuLogic() {
    if (titleFrames <= IntroFrames) return;
    if (Pressed(BtnUp)) {
        mainCursor = (mainCursor + kMainMenuItems - 1) % kMainMenuItems;
        PlaySe(SeCursor);
    }
    if (Pressed(BtnDown)) {
        mainCursor = (mainCursor + 1) % kMainMenuItems;
        PlaySe(SeCursor);
    }
    if (Pressed(BtnShot)) {
        PlaySe(SeSelect);
        subCursor = 0;
        screenFrames = 0;
        switch (mainCursor) {
            case 0: screen = TitleDifficulty; break;
            case 1:
            case 2:
            case 3:
                screen = mainCursor;
                PlaySe(SeReplayOpen);
                break;
            case kMainMenuPractice:
                screen = TitlePractice;
                practice = PracticeMenu{};
                practice.history = LoadPracticeHistory(PracticeHistoryPath());
                PlaySe(SeReplayOpen);
                break;
            default:
                NextScene = SceneExit;
                Finished = true;
                break;
        }
    }
}

namespace {
// Adds the picture at the given strength (in 255ths, more than 255 allowed)
// in as few draws as the 0..255 blend parameter allows: a software
// rasteriser pays for every pixel of every draw.
void AddGlow(int image, int strength) {
    while (strength > 0) {
        const int part = std::min(strength, 255);
        SetBlendMode(BlendAdd, part);
        DrawImage(0, 0, image, 1);
        strength -= part;
    }
}
}  // namespace

void scTitle::DrawBackground(uint32_t t) {
    if (!FadeIn(static_cast<int>(t), 0, 50, 1)) return;
    TitlePictures& p = Pics();
    const double td = static_cast<double>(t);
    // The screen is black here: the picture at 120/255 over it is the
    // picture darkened to 120/255, drawn without reading the screen back.
    SetBlendMode(BlendNone, 255);
    SetDrawBrightness(120, 120, 120);
    DrawImage(0, 0, GetImage(p.back), 0);
    SetDrawBrightness(255, 255, 255);
    // Two soft glows over the whole screen, added at half the resolution:
    // sums of light come out the same added apart and then together, so
    // the first's two coats go in as one and the second's three in two or
    // three.
    BeginReducedLayer(0, 0, 640, 480);
    const double s1 = std::sin(td * kPi * 0.0015 * 4.5) * 0.5 + 0.5;
    AddGlow(GetImage(p.glow1), 2 * static_cast<int>(s1 * s1 * 60 + 50));
    const double s2 = std::sin(td * kPi * 0.0015 * 4.5 + kPi) * 0.5 + 0.5;
    AddGlow(GetImage(p.glow2), 3 * static_cast<int>(s2 * s2 * 150 + 100));
    EndReducedLayer();
}

void scTitle::DrawGearsAtRest() {
    for (int i = 0; i < 7; ++i)
        DrawImageRotated(kGears[i].x, kGears[i].y, 1.0, GearAngle(i, spin), GetImage(GearImage(i)), 1);
}

void scTitle::DrawTitleLogo() { DrawImage(10, 20, GetImage(Pics().title), 1); }

void scTitle::DrawMenuItems() {
    TitlePictures& p = Pics();
    DrawImage(10, 218, GetImage(p.board), 1);
    DrawImage(40, 220, GetImage(p.items), 1);
    // Six items share the board the five of old had: 34 pixels apart.
    DrawImage(30, mainCursor * 34 + 245, GetImage(p.cursor), 1);
}

void scTitle::TurnGears() {
    const uint32_t t = titleFrames;
    // The gears start turning at frame 130 and reach full speed at 160.
    const double k = t <= 129 ? 0.0 : t <= 159 ? (static_cast<int>(t) - 130) / 30.0 : 1.0;
    spin += k * kPi * static_cast<double>(0.0025f);
}

void scTitle::DrawMainMenu() {
    const uint32_t t = titleFrames;
    const int ti = static_cast<int>(t);
    TurnGears();

    DrawBackground(t);
    if (t < 50) return;

    if (t <= 160) {
        for (int i = 0; i < 7; ++i) {
            const Gear& g = kGears[i];
            if (!FadeIn(ti, g.from, g.to, 1)) continue;
            DrawImageRotated(g.x, g.y, ZoomIn(ti, g.from, g.to), GearAngle(i, spin), GetImage(GearImage(i)), 1);
        }
        return;
    }
    SetBlendMode(BlendNone, 255);
    DrawGearsAtRest();
    if (FadeIn(ti, 160, 190, 1)) DrawTitleLogo();
    if (FadeIn(ti, 200, 250, 1)) DrawMenuItems();
}
