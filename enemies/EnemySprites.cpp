/*
 * Supplies the enemies' shared animation cycles, two ways of placing a sprite, the blend state
 * around a hit-flash copy, and the aim direction to the ship. Each cycle function builds its
 * sheet's slots once, in a function-local static, and maps an enemy frame to a cel index.
 */
#include "enemies/EnemySprites.h"

#include <cmath>
#include <string>

#include "core/Angles.h"
#include "core/Assets.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/GameState.h"

namespace {
// The slots of one sheet "graphic\enemy\enemy<n>_1.png" .. "_<count>.png".
template <int Count>
struct Cels {
    // Slot references are taken once. The picture handle is read through GetImage on each lookup.
    ImageSlot* slot[Count];
    explicit Cels(int sheet) {
        for (int i = 0; i < Count; ++i) {
            const std::string path =
                "graphic\\enemy\\enemy" + std::to_string(sheet) + "_" + std::to_string(i + 1) + ".png";
            slot[i] = &Image(path.c_str());
        }
    }
    int operator[](int i) const { return GetImage(*slot[i]); }
};

// 0-1-2-3-4-3-2-1, one cel per 6 frames.
int BounceCel(unsigned frame) {
    // Frame 30 gives 30 / 6 = 5, which mirrors to 8 - 5 = 3. Frame 42 gives 7, which mirrors to 1.
    const int n = static_cast<int>((frame / 6) % 8);
    return n <= 4 ? n : 8 - n;
}
// The period is 7 cels of 8 frames, 56 frames in all. Frame 60 wraps to 4 and gives cel 0.
int SevenCel(unsigned frame) { return static_cast<int>((frame % 56) / 8); }
}  // namespace

int CycleAImage(unsigned frame) {
    // The paths are built and the images registered only on the first call.
    static const Cels<5> cels(1);
    return cels[BounceCel(frame)];
}

int CycleBImage(unsigned frame) {
    static const Cels<5> cels(2);
    return cels[BounceCel(frame)];
}

int CycleCImage(unsigned frame) {
    static const Cels<7> cels(3);
    return cels[SevenCel(frame)];
}

int CycleDImage(unsigned frame) {
    static const Cels<7> cels(4);
    return cels[SevenCel(frame)];
}

int SideCycleImage(unsigned frame) {
    static const Cels<3> cels(5);
    static constexpr int kOrder[4] = {0, 1, 2, 1};
    // The period is 24 frames in four 6-frame steps. Frame 13 gives step 2, which is the third
    // cel.
    return cels[kOrder[(frame % 24) / 6]];
}

void DrawCorner(const CEnemy& e, int img, int dx, int dy) { DrawImage(e.ScreenX() - dx, e.ScreenY() - dy, img, 1); }

void DrawCentred(const CEnemy& e, int img, double scale, int flip) {
    DrawImageRotated(e.ScreenX(), e.ScreenY(), scale, 0, img, 1, flip);
}

void DrawGrowingIn(const CEnemy& e, int img) {
    if (e.frame <= 32) {
        SetFilterMode(1);
        // Frame 0 draws at scale 0, and frame 32 reaches 0.96. The filter is then set back to
        // nearest for the draws that follow.
        DrawCentred(e, img, 0.03 * e.frame);
        SetFilterMode(0);
    } else {
        DrawCentred(e, img);
    }
}

void FlashCopyBegin() {
    SetBlendMode(BlendAdd, 128);
    SetFilterMode(1);
}

void FlashCopyEnd() {
    SetFilterMode(0);
    SetBlendMode(BlendAdd, 255);
}

double AimedAngle(double x, double y) {
    const CMyShip* ship = CurrentGame ? CurrentGame->ship : nullptr;
    // With no game or no ship, the fixed angle of 90 degrees is returned.
    if (!ship) return 90;
    // The difference is narrowed to float before atan2, so the angle carries single-precision
    // rounding.
    const float a = std::atan2(static_cast<float>(ship->y - y), static_cast<float>(ship->x - x));
    return DegreesF(a);
}
