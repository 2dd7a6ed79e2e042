#include "front/scStaffRoll.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Faces.h"
#include "core/Input.h"
#include "core/ScreenHelpers.h"
#include "platform/Platform.h"

const StaffLine StaffLines[] = {
    {"Velmora", 2},
    {"", 1},
    {"Game design and programming", 0},
    {"The Velmora team", 1},
    {"Pictures, drawn in code", 0},
    {"The Velmora team, with cairo", 1},
    {"Music and sound", 0},
    {"The Velmora team, with FluidSynth", 1},
    {"and the MuseScore General sound font", 1},
    {"Type", 0},
    {"Linux Libertine, Lato, VL Gothic", 1},
    {"Built on", 0},
    {"SDL 2, Ogg Vorbis, zlib", 1},
    {"Heroine", 0},
    {"Hiyori, clockwork apprentice", 1},
    {"With", 0},
    {"Tabby, the clock cat", 1},
    {"Petra, keeper of lost hours", 1},
    {"", 1},
    {"Velmora is awake. Thank you for playing!", 2},
};
const int StaffLineCount = static_cast<int>(sizeof StaffLines / sizeof StaffLines[0]);

namespace {
// Where the closing words come to rest.
constexpr int kRestY = 220;
}  // namespace

int StaffLineY(int i, int32_t frames) {
    const int32_t rolled = std::min(frames, StaffRollRestFrame());
    return 480 + i * kStaffLineStep - static_cast<int>(int64_t{rolled} * kStaffRollPace / 10);
}

int32_t StaffRollRestFrame() {
    // The last line travels from 480 + its offset up to kRestY.
    const int distance = 480 + (StaffLineCount - 1) * kStaffLineStep - kRestY;
    return (distance * 10 + kStaffRollPace - 1) / kStaffRollPace;
}

void scStaffRoll::Update() {
    if (closing < 0) {
        frames += 1;
        // X or Esc goes back at once; fire jumps to the resting closing
        // words, and a second press (or their time) ends the roll.
        if (AnyPressed(BtnBomb | BtnEsc)) {
            closing = 0;
        } else if (AnyPressed(BtnShot)) {
            if (frames < StaffRollRestFrame()) frames = StaffRollRestFrame();
            else closing = 0;
        } else if (frames >= StaffRollRestFrame() + kStaffRestFrames) {
            closing = 0;
        }
    } else {
        closing += 1;
        if (closing >= kStaffCloseFrames) {
            NextScene = SceneTitle;
            Finished = true;
        }
    }

    ClearScreen();
    static ImageSlot& dawn = Image("graphic\\system\\game\\Dawn.png");
    static ImageSlot& glow = Image("graphic\\system\\game\\DawnGlow.png");
    const double fade = closing < 0 ? std::min(1.0, frames / 40.0) : 1.0 - static_cast<double>(closing) / kStaffCloseFrames;
    // The morning the run ended in, dimmed under the names.
    const int lit = static_cast<int>(150 * fade);
    SetDrawBrightness(lit, lit, lit);
    SetBlendMode(BlendNone, 255);
    DrawImageStretched(0, 0, 640, 480, GetImage(dawn), 0);
    SetBlendMode(BlendAlpha, static_cast<int>(200 * fade));
    DrawImageStretched(0, 0, 640, 320, GetImage(glow), 1);
    SetDrawBrightness(255, 255, 255);

    const unsigned gold = 0xF2D27A, pale = 0xFFF6E8, ink = 0x2A1830;
    for (int i = 0; i < StaffLineCount; ++i) {
        const StaffLine& line = StaffLines[i];
        const int y = StaffLineY(i, frames);
        if (y < -40 || y > 480 || line.text[0] == '\0') continue;
        // Lines fade in at the bottom and out at the top.
        const double edge = std::clamp(std::min(480 - y, y + 10) / 60.0, 0.0, 1.0);
        SetBlendMode(BlendAlpha, static_cast<int>(255 * edge * fade));
        if (line.kind == 1) {
            DrawReadingText(320 - ReadingTextWidth(line.text, 20) / 2, y, line.text, pale, 20);
        } else {
            // Roles in gold over their names; the closing words larger.
            const int size = line.kind == 2 ? 30 : 19;
            DrawHeadingText(320 - HeadingTextWidth(line.text, size) / 2, y, line.text, line.kind == 2 ? 0xFFF0C8 : gold,
                            size, ink);
        }
    }
    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();
}
