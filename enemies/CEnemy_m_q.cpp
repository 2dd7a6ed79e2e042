/*
 * Runs a mid-boss that stays at its creation point, ignores hits until frame 91 and fires bursts
 * from four emitters from frame 160 on. At frame 3600 it gives the stage timeline back and stops
 * taking hits, and Move returns false from frame 3660. The destructor also calls ReleaseTimeline,
 * which clears TimelineResumeFrame, so only the first release takes effect. Draw layers a pulsing
 * aura, the once-per-frame sparkles and the body, which scales in over frames 61 to 90 and out
 * over frames 3601 to 3629.
 */
#include "enemies/CEnemy_m_q.h"

#include <cmath>

#include "bullets/BulletVariants.h"
#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/Effects.h"
#include "enemies/EnemySprites.h"
#include "platform/Platform.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

namespace {
constexpr unsigned kTimeOut = 3600;   // releases the timeline, stops taking damage
constexpr unsigned kGone = 3660;

// A burst: a volley every 4 frames while g <= last, g = (frame - 160) mod period.
struct Burst {
    unsigned period, last;
};
// By difficulty, g ends at 11, 27 or 35, so a burst has 3, 7 or 9 volleys, at g 0, 4, 8 and so on.
constexpr Burst kBursts[3] = {{90, 11}, {85, 27}, {80, 35}};
}  // namespace

void ReleaseTimeline() {
    if (TimelineResumeFrame == 0) return;
    if (CurrentGame) CurrentGame->stageFrame = TimelineResumeFrame;
    TimelineResumeFrame = 0;
}

CEnemy_m_q::CEnemy_m_q(double x0, double y0) : CEnemy(x0, y0, EnemyHp(EnemyClass::m_q)) {
    // Its drop rewards a fight without bombs or misses.
    BombUsedFlag = 0;
    MissFlag = 0;
}

CEnemy_m_q::~CEnemy_m_q() {
    DeathDrop(EnemyClass::m_q);
    ReleaseTimeline();
}

void CEnemy_m_q::Inspect(Inspector& out) const {
    CEnemy::Inspect(out);
    for (int i = 0; i < 4; ++i) {
        static const char* const kNames[4] = {"directionLeft1", "directionRight1", "directionLeft2", "directionRight2"};
        out.Int(kNames[i], directions[i]);
    }
    out.Int("effectsFrame", effectsFrame);
}

bool CEnemy_m_q::Move() {
    frame += 1;
    if (frame == 1) PlaySe(SeAppear);
    StepHitFlash();
    if (frame == kTimeOut) ReleaseTimeline();   // the stage goes on while it fades out
    Fire();
    bool dead = false;
    if (91 <= frame && frame < kTimeOut) dead = CheckHits();
    return !(dead || frame >= kGone || IsOutsideField(40));
}

void CEnemy_m_q::Fire() {
    if (frame <= 159) return;
    const Burst& b = kBursts[Difficulty == 2 ? 2 : Difficulty == 1 ? 1 : 0];
    const unsigned g = (frame - 160) % b.period;
    if (g > b.last || g % 4 != 0) return;
    // Directions are drawn only on a burst's first volley, so all of its volleys share them.
    if (g == 0) {
        for (int h = 0; h < 2; ++h) {
            directions[2 * h] = Random(120) + 100;
            directions[2 * h + 1] = 80 - Random(120);
        }
    }
    for (int h = 1; h <= 2; ++h) {
        // Emitters sit 40 units out at 270 ± 60h degrees: 210 and 330 for h = 1, and 150 and 30
        // for h = 2.
        const double left = (270 - 60 * h) * kDegree;
        const double right = (270 + 60 * h) * kDegree;
        // The last argument is the volley's index within the burst, g / 4.
        new CBullet_q(x + 40 * std::cos(left), y + 40 * std::sin(left), directions[2 * h - 2], 0, 2, 0,
                      static_cast<int>(g / 4));
        new CBullet_q(x + 40 * std::cos(right), y + 40 * std::sin(right), directions[2 * h - 1], 0, 2, 0,
                      static_cast<int>(g / 4));
    }
}

void CEnemy_m_q::DrawEffects() {
    // Effects belong to the frame, not to each draw of it.
    if (effectsFrame == frame) return;
    effectsFrame = frame;
    if (frame == 50) new CEnemyEffect(12, x, y);
    const bool gathering = frame >= 30 && frame <= 140 && frame % 2 == 0;
    const bool glittering = frame >= 150 && frame <= 3590 && frame % 10 == 0;
    if (gathering || glittering) {
        const double dx = Random(1000) * 180.0 / 1000 - 90;
        const double dy = Random(1000) * 60.0 / 1000 - 30;
        new CEnemyEffect(11, x + dx, y + 10 + dy);
    }
    if (frame >= 30 && frame <= 140 && frame % 6 == 0) PlaySe(SeKin2);
}

void CEnemy_m_q::Draw() {
    static ImageSlot& aura = Image("graphic\\enemy\\eneffect7.png");
    const double sx = FieldScreenXReal(x);
    const double sy = FieldScreenYReal(y);
    SetFilterMode(1);

    if (frame < kGone) {
        // c runs from 0 to 179. Alpha falls from 255 to 165 at c = 90, then climbs from 166 to
        // 254.
        const int c = static_cast<int>(frame % 180);
        double scale = 0.9;
        if (frame < 30) scale = 0.03 * frame;
        else if (frame >= 3630) scale = 0.9 - 0.03 * (static_cast<int>(frame) - 3630);
        SetBlendMode(BlendAdd, c > 90 ? c + 75 : 255 - c);
        DrawImageRotated(static_cast<int>(sx), static_cast<int>(sy + 5 + 6 * std::cos(2 * frame * kDegree)), scale, 0,
                         GetImage(aura), 1);
        SetBlendMode(BlendNone, 255);
    }

    DrawEffects();

    const int img = CycleDImage(frame);
    const int isx = static_cast<int>(sx), isy = static_cast<int>(sy);
    if (frame > 90 && hitFlash != 0) {
        SetBlendMode(BlendAdd, 128);
        DrawImage(isx - 30, isy - 30, img, 1);
        SetBlendMode(BlendAdd, 255);
    }
    if (frame >= 61 && frame <= 90) {
        // Scale grows by 0.033 a frame, from 0.033 at frame 61 to 0.99 at frame 90.
        DrawImageRotated(isx, isy, (static_cast<int>(frame) - 60) * 0.033, 0, img, 1);
    } else if (frame >= 91 && frame <= 3600) {
        DrawImage(isx - 30, isy - 30, img, 1);
    } else if (frame >= 3601 && frame <= 3629) {
        // The body shrinks to about 0.04 by frame 3629. After that only the aura shows, and it
        // shrinks to 0.03 by frame 3659.
        DrawImageRotated(isx, isy, 1 - (static_cast<int>(frame) - 3600) * 0.033, 0, img, 1);
    }
    SetBlendMode(BlendNone, 255);
    SetFilterMode(0);
}
