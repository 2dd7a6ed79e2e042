/*
 * Holds what the stage enemies share: construction in EnemyPool with hp and a pattern, collision
 * with the ship and with live shots, and the death drop. CheckHits runs from each Move, damages
 * the enemy, consumes touching shots and reports death, while subclass destructors call DeathDrop,
 * which reads the class's drop spec to scatter rings of score and power items and spawn one burst
 * effect. Contact tests compare squared distances.
 */
#include "enemies/CEnemy.h"

#include <cmath>

#include "core/Angles.h"
#include "core/Assets.h"
#include "effects/Effects.h"
#include "items/CItem.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "player/CShot.h"
#include "run/FieldScreen.h"
#include "run/GameState.h"

CEnemy::CEnemy(int p, double x0, double y0, int h) : CMover(EnemyPool), hp(h), pattern(p) {
    x = x0;
    y = y0;
    radius = 1.0;
    frameCount = 0;
}

void CEnemy::Inspect(Inspector& out) const {
    CMover::Inspect(out);
    out.Int("frame", frame);
    out.Int("state", state);
    out.Int("hp", hp);
    out.Int("pattern", pattern);
    out.Int("hitFlash", hitFlash);
}

bool CEnemy::ContactTest(const CMover* o, double reach) const {
    if (!o) return false;
    double dx = x - o->x, dy = y - o->y;
    // The comparison is strict: a shot of radius 2 exactly 22 units from a small enemy (reach 20)
    // does not touch.
    return (o->radius + reach) * (o->radius + reach) > dx * dx + dy * dy;
}

bool CEnemy::CheckHits() {
    CMyShip* ship = CurrentGame ? CurrentGame->ship : nullptr;
    // Returning here skips the shot pass, so shots touching this same frame are neither scored nor
    // removed.
    if (ship && HitTest(ship)) {
        // Ramming kills the enemy whatever state the ship is in.
        PlaySe(DeathSe());
        ship->armor -= 1;
        return true;
    }
    RemoveTasksWhere<CShot>(ShotPool, [&](CShot* shot) {
        if (!HitTest(shot)) return false;
        hp -= shot->damage;
        // Clamping to 0 lets the hp == 0 test below catch deaths from overkill damage.
        if (hp <= 0) hp = 0;
        if (CurrentGame) CurrentGame->score += 10;
        if (hp > 0) {
            // Spark where the shot meets the enemy's lower edge; a shot
            // reaching in from further aside sparks at the enemy's height.
            double e = shot->radius + 20;
            double dx = x - shot->x;
            // Example: shot radius 4 and 10 units aside: e = 24, rise = 576 - 100 = 476, so the
            // spark sits at y + 21.8.
            double rise = e * e - dx * dx;
            new CBulletCrash(shot->x, y + (rise > 0 ? std::sqrt(rise) : 0.0));
            PlaySe(SeShot2);
        }
        // Only a resting flash is started; StepHitFlash clears it on the next Move.
        if (hitFlash == 0) hitFlash = 1;
        return true;
    });
    if (hp == 0) {
        PlaySe(DeathSe());
        return true;
    }
    return false;
}

int CEnemy::DeathSe() const { return SeGekiha4; }

int CEnemy::ScreenX() const { return FieldScreenX(x); }
int CEnemy::ScreenY() const { return FieldScreenY(y); }

void CEnemy::DropPairs(const EnemyDropSpec& spec, int n, const ::DropRing& ring) const {
    float worth = static_cast<float>(20 * DifficultyRate());
    for (int i = 0; i < n; ++i) {
        double s, c;
        // The float path rounds the angle to single precision, so item positions can differ
        // slightly from the double path.
        if (spec.singlePrecision) {
            float a = static_cast<float>(i) * 2.0f * static_cast<float>(kPi) / static_cast<float>(n);
            s = std::sin(a);
            c = std::cos(a);
        } else {
            double a = i * 2 * kPi / n;
            s = std::sin(a);
            c = std::cos(a);
        }
        const RingShape& sc = ring.score;
        const RingShape& pw = ring.power;
        // cosSin picks whether p scales the cosine and q the sine, or the reverse.
        new CScoreItem(x + sc.p * (sc.cosSin ? c : s), y + sc.q * (sc.cosSin ? s : c), worth);
        new CPowerItem(x + pw.p * (pw.cosSin ? c : s), y + pw.q * (pw.cosSin ? s : c), spec.powerValue);
    }
}

void CEnemy::DropBurst(int kind) const { new CEnemyEffect(kind, x, y); }

void CEnemy::DeathDrop(EnemyClass c) {
    const EnemyDropSpec& spec = DropSpecOf(c);
    // Deaths outside the drop box give no items and no burst.
    if (x < spec.box.xMin || x > spec.box.xMax || y < spec.box.yMin || y > spec.box.yMax) return;
    if (spec.onlyOutsideBoss && CurrentGame && CurrentGame->bossPhaseId != 0) return;
    if (spec.midBoss) {
        if (frame >= MidBossDropBeforeFrame) return;
        if (BombUsedFlag || MissFlag) {
            DropPairs(spec, MidBossFallbackRingSize, spec.ring);
        } else {
            // Three pairs per angle, angle by angle.
            float worth = static_cast<float>(20 * DifficultyRate());
            for (int i = 0; i < MidBossCleanRingSize; ++i) {
                double a = i * 2 * kPi / MidBossCleanRingSize;
                double s = std::sin(a), co = std::cos(a);
                for (const ::DropRing& r : MidBossCleanRings) {
                    new CScoreItem(x + r.score.p * s, y + r.score.q * co, worth);
                    new CPowerItem(x + r.power.p * s, y + r.power.q * co, spec.powerValue);
                }
            }
        }
    } else {
        DropPairs(spec, spec.ringSize, spec.ring);
    }
    DropBurst(spec.burstKind);
}
