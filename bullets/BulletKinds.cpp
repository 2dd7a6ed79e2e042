// The bullet kind table: hit radius and look of every bullet kind.
#include <cmath>
#include <cstdint>
#include <string>

#include "bullets/CBullet.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/Effects.h"
#include "platform/Platform.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"
#include "run/PhaseIds.h"

namespace {
// The highest kind code the index arrays hold. Every row's `last` must stay at or below it, or the
// index constructors write past the arrays.
constexpr int kMaxKind = 131;
// Radius for codes no row names, such as 9 or 26; row 120 uses the same value.
constexpr double kUnnamedRadius = 4.05;
// The third boss's attack phase in which kind 20 bullets start invisible.
constexpr PhaseId kHiddenMinePhase = kBoss3Forth;

// Both fades reach scale 1.0 at age 3: Fade22 goes 2.2, 1.8, 1.4, 1.0 and Fade19 goes 1.9, 1.6,
// 1.3, 1.0.
enum class Scale : uint8_t { Fixed, Fade22, Fade19 };   // Fade22 = 2.2 - 0.4 age, Fade19 = 1.9 - 0.3 age
// One is a fixed 1-radian tilt; Heading turns the image with the bullet's angle; SpinA and SpinB
// turn it with age and speed.
enum class Angle : uint8_t { Zero, One, Heading, HeadingUp, SpinA, SpinB };
// AddRising gives additive strength 20 at age 0 rising to 170 at age 3.
enum class Blend : uint8_t { Keep, Add255, Add220, AddRising };   // AddRising = additive 20 + 50 age

// One way of drawing: centred (scale, angle) or a corner draw with offset h.
struct Look {
    int corner;        // 0 = centred, else the corner offset h
    Scale scale;
    // Read only when `scale` is Fixed; Draw replaces it for the fades.
    double fixedScale;
    Angle angle;
    Blend blend;
    bool nearest;      // nearest-neighbour filtering for this draw
};

constexpr Look Corner(int h, bool nearest = false) { return {h, Scale::Fixed, 1, Angle::Zero, Blend::Keep, nearest}; }
constexpr Look Centred(Scale s, double fixed, Angle a, Blend b = Blend::Keep) { return {0, s, fixed, a, b, false}; }

// A row covers kinds first..last, and each kind's image number is firstNumber + (kind - first).
// Kind 13 in the 10..18 row loads "sbullet4", and kind 101 loads bulletB2-1 to -3.
struct KindRow {
    int first, last;
    const char* stem;    // image file stem under graphic\bullet\; nullptr = own draw
    int firstNumber;     // image number of `first` (animated kinds: the set)
    bool animated;       // three images "<stem><set>-1..3.png" in a 0-1-2-1 cycle
    double radius;
    Look fade;           // age 0 to 3
    Look steady;         // age 4 and up
};

constexpr Look kCorner16Add = {16, Scale::Fixed, 1, Angle::Zero, Blend::Add255, false};
constexpr Look kCorner18Add = {18, Scale::Fixed, 1, Angle::Zero, Blend::Add255, false};

// Rows must not overlap, since a later row would replace an earlier one in the index. Codes
// outside all rows get no image, and Draw draws nothing for them.
constexpr KindRow kRows[] = {
    {0, 8, "bullet", 1, false, 4.05, Centred(Scale::Fade22, 0, Angle::Zero), Corner(15)},
    {10, 18, "sbullet", 1, false, 2.0, Centred(Scale::Fade19, 0, Angle::Zero), Corner(9)},
    {20, 25, "sbulletD", 1, false, 1.6, Centred(Scale::Fade19, 0, Angle::Zero), Corner(9)},
    {30, 34, "ssbullet", 1, false, 1.9, Centred(Scale::Fade19, 0, Angle::Zero), Corner(6, true)},
    {40, 45, "ssbulletA", 1, false, 1.6, Centred(Scale::Fade22, 0, Angle::Zero), Corner(6)},
    {50, 56, "ssbulletW", 1, false, 1.6, Centred(Scale::Fade22, 0, Angle::Zero), Corner(6)},
    {60, 65, "Lbullet", 1, false, 14.0, Centred(Scale::Fade22, 0, Angle::Zero), Corner(25)},
    {70, 78, "rbullet", 1, false, 0.7, Centred(Scale::Fade19, 0, Angle::Heading),
     Centred(Scale::Fixed, 1, Angle::Heading)},
    {80, 86, "rLbullet", 1, false, 2.5, Centred(Scale::Fixed, 1, Angle::Heading),
     Centred(Scale::Fixed, 1, Angle::Heading)},
    {90, 90, "bulletA", 1, false, 2.0, Centred(Scale::Fixed, 1, Angle::SpinA),
     Centred(Scale::Fixed, 1, Angle::SpinA)},
    {91, 91, "bulletA", 2, false, 2.0, Centred(Scale::Fade22, 0, Angle::One, Blend::AddRising),
     Centred(Scale::Fixed, 1, Angle::SpinA, Blend::Add255)},
    {100, 100, "bulletB", 1, true, 4.0, Centred(Scale::Fade19, 0, Angle::One, Blend::Add255), kCorner16Add},
    {101, 101, "bulletB", 2, true, 4.0, Centred(Scale::Fade19, 0, Angle::One, Blend::Add255), kCorner18Add},
    {102, 102, "bulletB", 3, true, 4.0, Centred(Scale::Fade19, 0, Angle::One, Blend::Add255), kCorner16Add},
    {103, 103, "bulletB", 1, true, 2.0, Centred(Scale::Fixed, 0.65, Angle::Zero, Blend::Add255),
     Centred(Scale::Fixed, 0.65, Angle::Zero, Blend::Add255)},
    {104, 104, "bulletB", 2, true, 2.0, Centred(Scale::Fade19, 0, Angle::One, Blend::Add220),
     Centred(Scale::Fixed, 0.65, Angle::Zero, Blend::Add220)},
    {105, 105, "bulletB", 3, true, 2.0, Centred(Scale::Fade19, 0, Angle::One, Blend::Add255),
     Centred(Scale::Fixed, 0.65, Angle::Zero, Blend::Add255)},
    {110, 112, "zbullet", 1, false, 3.5, Centred(Scale::Fixed, 1, Angle::HeadingUp),
     Centred(Scale::Fixed, 1, Angle::HeadingUp)},
    {113, 114, "zbullet", 4, false, 3.5, Centred(Scale::Fade19, 0, Angle::HeadingUp),
     Centred(Scale::Fixed, 1, Angle::HeadingUp)},
    {120, 120, nullptr, 0, false, 4.05, {}, {}},
    {121, 121, "bbullet", 1, false, 21.0, Centred(Scale::Fixed, 1.2, Angle::HeadingUp),
     Centred(Scale::Fixed, 1.2, Angle::HeadingUp)},
    {130, 131, "sbulletA", 1, false, 2.0, Centred(Scale::Fade19, 0, Angle::SpinB),
     Centred(Scale::Fixed, 1, Angle::SpinB)},
};

// Row of every kind code, so a draw does not search the table.
struct RowIndex {
    const KindRow* row[kMaxKind + 1] = {};
    RowIndex() {
        for (const KindRow& r : kRows)
            for (int k = r.first; k <= r.last; ++k) row[k] = &r;
    }
};

const KindRow* RowOf(int kind) {
    // A function-local static is built on the first call only, so the index costs nothing on later
    // lookups.
    static const RowIndex index;
    // Negative codes and codes above kMaxKind give nullptr, the same as unnamed codes.
    return kind >= 0 && kind <= kMaxKind ? index.row[kind] : nullptr;
}

std::string BulletPath(const std::string& name) { return "graphic\\bullet\\" + name + ".png"; }

// Picture slots per kind (three for the animated kinds), looked up once.
struct KindImages {
    // Only animated rows fill entries 1 and 2; other kinds use entry 0 alone.
    ImageSlot* slot[kMaxKind + 1][3] = {};
    // The grenade and light images serve kind 120, whose row has no stem.
    ImageSlot* grenade = &Image("graphic\\bullet\\grenade1.png");
    ImageSlot* light = &Image("graphic\\bullet\\light1.png");
    KindImages() {
        for (const KindRow& r : kRows) {
            // A row without a stem (kind 120) gets no slots here and is drawn by its own branch in
            // Draw.
            if (!r.stem) continue;
            for (int k = r.first; k <= r.last; ++k) {
                const std::string name = r.stem + std::to_string(r.firstNumber + (k - r.first));
                if (r.animated) {
                    // Frames are named "-1", "-2" and "-3" after the kind's image name.
                    for (int f = 0; f < 3; ++f) slot[k][f] = &Image(BulletPath(name + "-" + std::to_string(f + 1)).c_str());
                } else {
                    slot[k][0] = &Image(BulletPath(name).c_str());
                }
            }
        }
    }
};

const KindImages& Images() {
    // All image slots are requested on the first draw of any bullet.
    static const KindImages images;
    return images;
}

void SetRowBlend(Blend b, int age) {
    switch (b) {
        // Keep leaves in force whatever Draw set earlier: the age-based alpha fade or the mode
        // from before the call.
        case Blend::Keep: break;
        case Blend::Add255: SetBlendMode(BlendAdd, 255); break;
        case Blend::Add220: SetBlendMode(BlendAdd, 220); break;
        case Blend::AddRising: SetBlendMode(BlendAdd, 20 + 50 * age); break;
    }
}
}  // namespace

double CBullet::KindRadius(int k) {
    const KindRow* r = RowOf(k);
    return r ? r->radius : kUnnamedRadius;
}

void CBullet::Draw() {
    const KindImages& images = Images();
    const int sx = FieldScreenX(x);
    const int sy = FieldScreenY(y);

    // Smooth filtering is the default; rows marked `nearest` switch it off for their draw.
    SetFilterMode(1);
    // Alpha runs 60, 100, 140, 180 over ages 0 to 3; a row's own blend set later replaces it.
    if (age < 4) SetBlendMode(BlendAlpha, 60 + 40 * age);   // every kind fades in

    // The phase check overrides the row's look: the image is drawn at scale 1, unrotated, with
    // alpha 0 before age 10.
    if (kind == 20 && CurrentGame->bossPhaseId == kHiddenMinePhase) {
        // Invisible, but already dangerous, for its first ten frames.
        SetBlendMode(BlendAlpha, age < 10 ? 0 : 255);
        DrawImageRotated(sx, sy, 1, 0, GetImage(*images.slot[20][0]), 1);
    } else if (kind == 120) {
        // The grenade reddens as it ages, flashes before it bursts and leaves
        // the burst effect on the frame it is drawn at age 59.
        const int g = 255 - 4 * age;
        // The green and blue channels fall 4 per frame, so at age 30 they are 135 and at age 59
        // they are 19.
        SetDrawBrightness(255, g, g);
        // The grenade is 15% larger in 6 of every 12 frames and turns 6 degrees per frame.
        DrawImageRotated(sx, sy, age % 12 >= 6 ? 1.15 : 1.0, (age % 360) * kPi / 30, GetImage(*images.grenade), 1);
        SetDrawBrightness(255, 255, 255);
        if (45 < age && age < 59) {
            // From age 46 to 58 the light's strength falls from 210 to 90 while its scale grows
            // from 0.4 to 4.0.
            SetBlendMode(BlendAdd, (67 - age) * 10);
            DrawImageRotated(sx, sy, (age - 45) * 0.3 + 0.1, 0, GetImage(*images.light), 1);
            SetBlendMode(BlendNone, 255);
        }
        // The effect is created only when FieldRedrawOnly is false.
        if (age == 59 && !FieldRedrawOnly) new CGrenadeEffect(x, y);
    } else if (const KindRow* row = RowOf(kind); row && row->stem) {
        // Ages 0 to 3 use the fade look and later ages use the steady one.
        const Look& look = age < 4 ? row->fade : row->steady;
        SetRowBlend(look.blend, age);
        if (look.nearest) SetFilterMode(0);
        static constexpr int kCycle[4] = {0, 1, 2, 1};
        // Animated kinds cycle through frames 1, 2, 3, 2, so age 5 shows the second image.
        const int img = GetImage(*images.slot[kind][row->animated ? kCycle[age % 4] : 0]);
        if (look.corner != 0) {
            // A corner draw is unscaled and unrotated, offset up and left by h.
            DrawImage(sx - look.corner, sy - look.corner, img, 1);
        } else {
            double scale = look.fixedScale;
            if (look.scale == Scale::Fade22) scale = 2.2 - 0.4 * age;
            if (look.scale == Scale::Fade19) scale = 1.9 - 0.3 * age;
            // The angle is held in degrees and the rotation needs radians.
            const double heading = Radians(angle);
            double a = 0;
            switch (look.angle) {
                case Angle::Zero: a = 0; break;
                case Angle::One: a = 1.0; break;
                case Angle::Heading: a = heading; break;
                case Angle::HeadingUp: a = heading - kPi / 2; break;
                // SpinA turns (speed/2 + 6) degrees per age, so speed 2 at age 10 gives 70
                // degrees.
                case Angle::SpinA: a = Radians((age % 360) * (speed * 0.5 + 6)); break;
                // SpinB turns 1.5*speed degrees per age, so speed 2 at age 10 gives 30 degrees.
                case Angle::SpinB: a = Radians((age % 360) * speed * 1.5); break;
            }
            DrawImageRotated(sx, sy, scale, a, img, 1);
        }
    }

    // Both modes are reset, so no setting leaks into the next draw.
    SetFilterMode(0);
    SetBlendMode(BlendNone, 255);
}
