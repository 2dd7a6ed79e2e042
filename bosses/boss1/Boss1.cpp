/*
 * Code shared by every boss-1 phase: hit shapes that depend on pose, a side pose taken from the
 * dash heading, an aura taken from the horizontal position, and the drawing of aura, sparks and
 * sprite. A phase sets pose and heading in Move. HitTest and Draw both read them, so the sprite
 * drawn matches the shape being tested. Phase numbers come from the table row for the id, and the
 * hand-over goes through the boss's chain.
 */
#include "bosses/boss1/Boss1.h"

#include <cmath>

#include "bosses/boss1/Boss1Chain.h"
#include "bosses/boss1/Boss1Phases.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/CBossEffect.h"
#include "platform/Platform.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

namespace {
const char* const kName = "Tabby";

ImageSlot& AuraImage(int set, int k) {
    // Rows are the aura sets that Boss1AuraAt returns and columns are the three animation frames;
    // the slots are looked up once, on the first call.
    static ImageSlot* const slots[5][3] = {
        {&Image("graphic\\boss\\boss1\\bs1backeffectc1.png"), &Image("graphic\\boss\\boss1\\bs1backeffectc2.png"),
         &Image("graphic\\boss\\boss1\\bs1backeffectc3.png")},
        {&Image("graphic\\boss\\boss1\\bs1backeffectr1.png"), &Image("graphic\\boss\\boss1\\bs1backeffectr2.png"),
         &Image("graphic\\boss\\boss1\\bs1backeffectr3.png")},
        {&Image("graphic\\boss\\boss1\\bs1backeffectl1.png"), &Image("graphic\\boss\\boss1\\bs1backeffectl2.png"),
         &Image("graphic\\boss\\boss1\\bs1backeffectl3.png")},
        {&Image("graphic\\boss\\boss1\\bs1backeffectrc1.png"), &Image("graphic\\boss\\boss1\\bs1backeffectrc2.png"),
         &Image("graphic\\boss\\boss1\\bs1backeffectrc3.png")},
        {&Image("graphic\\boss\\boss1\\bs1backeffectlc1.png"), &Image("graphic\\boss\\boss1\\bs1backeffectlc2.png"),
         &Image("graphic\\boss\\boss1\\bs1backeffectlc3.png")},
    };
    return *slots[set][k];
}
}  // namespace

Boss1Aura Boss1AuraAt(double x) {
    // Inside a band one set is drawn at alpha 128; in the gaps between bands two neighbouring sets
    // are drawn at 64 each. Example: x 100 falls in (90, 110] and draws the right and right-centre
    // sets.
    if (x > 110) return {{AuraRight, 0}, 1, 128};
    if (x > 90) return {{AuraRight, AuraRightCentre}, 2, 64};
    if (x > 45) return {{AuraRightCentre, 0}, 1, 128};
    if (x > 25) return {{AuraCentre, AuraRightCentre}, 2, 64};
    if (x > -25) return {{AuraCentre, 0}, 1, 128};
    if (x > -45) return {{AuraCentre, AuraLeftCentre}, 2, 64};
    if (x > -90) return {{AuraLeftCentre, 0}, 1, 128};
    if (x > -110) return {{AuraLeft, AuraLeftCentre}, 2, 64};
    return {{AuraLeft, 0}, 1, 128};
}

// The row is chosen by the Difficulty in effect when the phase is constructed.
Boss1::Boss1(double x0, double y0, PhaseId id) : CBoss(x0, y0) { BeginPhase(kName, Boss1Phase(id).Spec(Difficulty)); }

const PhaseRow& Boss1::TableRow() const { return Boss1Phase(phase); }

void Boss1::HandOver() const { Boss1NextPhase(phase, *this); }

bool Boss1::HitTest(const CMover* other) const {
    if (!other || pose < 0 || pose > 5) return false;
    // The margin is always 25 plus the other object's radius, whatever shapeRadius the pose gets.
    const double m = other->radius + 25;
    auto within = [&](double cx, double cy) {
        const double dx = other->x - cx, dy = other->y - cy;
        return dx * dx + dy * dy < m * m;
    };
    double shapeRadius;
    bool hit;
    if (pose == 0) {
        shapeRadius = 25;
        hit = within(x, y);
    } else if (pose == 1) {
        // The dash: two circles along the flight line.
        const double h = Radians(heading);
        const double ox = 25 * std::cos(h), oy = 25 * std::sin(h);
        shapeRadius = 40;
        hit = within(x + ox, y + oy) || within(x - ox, y - oy);
    } else {
        shapeRadius = 35;
        hit = within(x + 15, y) || within(x - 15, y);
    }
    // The radius follows the pose at every test; it is part of the boss's
    // state although no test reads it.
    const_cast<Boss1*>(this)->radius = shapeRadius;
    // The sound plays on every test that hits, including tests against the ship.
    if (hit) PlaySe(SeShot2);
    return hit;
}

void Boss1::SidePose(int leftPose, int rightPose) {
    // A heading beyond 135 degrees either way faces left and one within 45 degrees faces right;
    // the ranges in between keep the front pose 0.
    if (heading < -135 || heading > 135)
        pose = leftPose;
    else if (heading > -45 && heading < 45)
        pose = rightPose;
    else
        pose = 0;
}

void Boss1::DashWithPose(double tx, double ty, double D, double K, int leftPose, int rightPose) {
    DashTo(tx, ty, D, K);
    SidePose(leftPose, rightPose);
}

void Boss1::DrawAura(Body body) const {
    // k runs 0, 1, 2, 1 in steps of four frames. Example: at frame 12, (12/4)%4 is 3, which
    // becomes 1.
    int k = static_cast<int>((frame / 4) % 4);
    if (k == 3) k = 1;
    if (body == Body::A) SetFilterMode(1);
    const Boss1Aura aura = Boss1AuraAt(x);
    const int sx = FieldScreenX(x), sy = FieldScreenY(y);
    for (int i = 0; i < aura.count; ++i) {
        SetBlendMode(BlendAlpha, aura.alpha);
        DrawImageRotated(sx, sy, 1.0, 0.0, GetImage(AuraImage(aura.sets[i], k)), 1);
    }
    // Blend and filter are reset after the aura so that the sprite drawn next is unaffected.
    SetBlendMode(BlendNone, 255);
    SetFilterMode(0);
}

void Boss1::DrawBody(Body body, uint32_t sparkleEvery) {
    DrawAura(body);
    // Skipped on redraw-only passes, so a redraw adds no sparks and draws no random numbers.
    // Example: r1 500 and r2 0 place the spark at (x, y + 10).
    if (frame % sparkleEvery == 0 && !FieldRedrawOnly) {
        const int r1 = Random(1000);
        const int r2 = Random(1000);
        new CBossEffect(7, 0, x + r1 * 160 / 1000.0 - 80, y + r2 * 40 / 1000.0 + 10);
    }
    DrawSprite();
}

void Boss1::DrawSprite() const {
    static ImageSlot& front = Image("graphic\\boss\\boss1\\cat_1.png");
    static ImageSlot& dash = Image("graphic\\boss\\boss1\\cat_2.png");
    static ImageSlot& side = Image("graphic\\boss\\boss1\\cat_3.png");
    static ImageSlot& left = Image("graphic\\boss\\boss1\\cat_4.png");
    static ImageSlot& right = Image("graphic\\boss\\boss1\\cat_5.png");
    const int sx = FieldScreenX(x), sy = FieldScreenY(y);
    switch (pose) {
        case 0: DrawImage(sx - 25, sy - 25, GetImage(front), 1); break;
        case 1:
            // Pose 1 rotates the dash sprite about its pivot by heading minus 90 degrees.
            DrawImageRotatedPivot(sx, sy, 25, 50, 1.0, Radians(heading - 90), GetImage(dash), 1);
            break;
        case 2: DrawImage(sx - 40, sy - 25, GetImage(side), 1); break;
        case 3: DrawImageRotatedPivot(sx, sy, 40, 25, 1.0, 0.0, GetImage(side), 1, 1); break;
        case 4: DrawImage(sx - 40, sy - 25, GetImage(left), 1); break;
        case 5: DrawImage(sx - 40, sy - 25, GetImage(right), 1); break;
        default: break;
    }
}

void Boss1Interlude::TransitionFrame(int32_t refill) {
    // Tick runs first, so frame is 2 on the second call, and the sound plays only then.
    Tick();
    if (frame == 2) PlaySe(SePan1);
    Refill(refill);
}
