// Base of every boss phase object. A fight is a chain of phases: exactly one
// is alive at a time, and a finished phase creates its successor at its own
// position before it asks to be removed.
//
// A boss keeps its phases' numbers in one table (bosses/PhaseTable.h,
// bosses/bossN/BossNPhases.cpp) and the order of its fight in one chain
// function, BossNNextPhase(ended, from) (bosses/bossN/BossNChain.cpp), that
// creates the successor of a phase; phase files include only their boss's header. A phase class derives
// from its boss's class (Boss1, Boss2, Boss3), starts with BeginPhase and its
// table row in its constructor and writes its Move from the building blocks
// below:
//   attack:      Tick(); <move and fire>; if (AttackGoesOn(order)) return true;
//                EndAttack(row.Bonus(Difficulty)); BossNNextPhase(id, *this); return false;
//   transition:  Tick(); Refill(step); <move>; if (<over>) { <chain>;
//                return false; } return Stay();
//   entry:       HoldTimeline() in the constructor; Stay() until it hands over.
//   exit:        EndFight(); return false when it is gone.
// Draw publishes the HUD values with PublishBar or PublishBarAndTimer.
#pragma once

#include <cstdint>

#include "core/Task.h"
#include "player/CShot.h"
#include "run/PhaseIds.h"
#include "run/Pools.h"

class CMyShip;
struct PhaseBonus;

// Numbers every phase sets in its constructor.
struct PhaseSpec {
    int32_t id;          // written into bossPhaseId (a PhaseId)
    int32_t hpMax;
    int32_t hp;
    int32_t timeLimit;   // also the starting timeLeft
};

// Where an attack phase resolves contacts relative to its end test: bosses 1
// and 3 collide first (a killing hit ends the phase at once), boss 2 tests
// first and collides only while the phase goes on (it ends a frame later).
enum class AttackOrder { CollideThenTest, TestThenCollide };

class CBoss : public CMover {
    VELMORA_TASK_FAMILY(BossPool)
public:
    uint32_t frame = 0;       // frames since this phase object was created
    int32_t script = 0;       // state word of boss 2's sixth attack
    int32_t hpMax = 0;        // HP of a full bar in this phase
    int32_t timeLimit = 0;    // phase time limit in frames
    int32_t timeLeft = 0;     // the phase ends when this reaches 0
    int32_t pose = 0;         // boss 1: sprite and hit shape 0..5
    uint32_t stepStart = 0;   // frame at which boss 2's sixth-attack step began
    double speed = 0;         // current dash
    double accel = 0;
    double heading = 0;       // degrees
    int32_t hp = 0;           // bombs and attack-phase shots lower it, never below 0
    int32_t mark = 0;         // scratch of entry and exit phases
    const char* name = "";    // "Tabby", "Petra", "Petra2" (static text, no heap)
    // The id this phase began with (bossPhaseId may move on, as boss 1's
    // exit does once it dropped its bomb item). Names the phase to its
    // boss's chain; not part of the inspected state.
    PhaseId phase = kNoPhase;

    // Common initialisation: position, radius 1, and the bomb and miss flags
    // cleared so that a phase's bonus covers exactly its own life.
    CBoss(double x, double y);

    bool HitTest(const CMover* other) const override = 0;       // the body
    virtual bool HitTestOption(const CMover* other, int i) const = 0;
    virtual void Collide() = 0;   // this frame's contacts with shots and the ship
    void Inspect(Inspector& out) const override;
    // A bomb blast takes 1 hp a hit, never below 0.
    bool TakeBombHit() override;

    // The ship, or nullptr between lives or without a game.
    static CMyShip* Ship();

protected:
    // Name, bar, time limit and phase id of this phase (its table row's
    // Spec for the difficulty).
    void BeginPhase(const char* bossName, const PhaseSpec& spec);

    // ---- Move building blocks ----
    // The phase clock: frame up, time left down.
    void Tick() {
        frame += 1;
        timeLeft -= 1;
    }
    // Steps 3 and 4 of an attack: contacts and the end test, in the boss's
    // order. True while the phase goes on.
    bool AttackGoesOn(AttackOrder order);
    // The end of an attack, shot down or timed out: sound 32 (unless the boss
    // has its own end effect) and the phase bonus.
    void EndAttack(const PhaseBonus& bonus, bool endSound = true);
    // Entry and transition bars refill toward hpMax.
    void Refill(int32_t step);
    // Tail of a phase that goes on: contacts (if there is a ship), stay.
    bool Stay();
    // Entry phases suspend the stage timeline for the whole fight.
    static void HoldTimeline();
    // The exit phase's last act: no phase, the timeline resumes one frame
    // after the frame at which the boss was created.
    static void EndFight();

    // ---- Dashes ----
    // Dash toward (tx, ty): covers the distance in about K frames, slowing
    // to a stop (D sets the start speed: distance / D).
    void DashTo(double tx, double ty, double D, double K);
    // One dashing frame: along heading at speed, then speed += accel.
    void DashFrame();
    // Direction from the boss to (tx, ty) in degrees.
    double HeadingTo(double tx, double ty) const;

    // ---- Collide building blocks ----
    // Calls f(shot) for every shot, in list order; f returns true when it
    // consumed the shot, which is then destroyed.
    template <class F>
    static void ForEachShot(F&& f);
    // Shots lower hp by their damage, never below 0.
    void TakeDamage(int32_t damage);
    // The ordinary form: every shot touching the body scores 1, sparks at the
    // boss and is destroyed (doing damage if `takesDamage`); then the body
    // costs the ship one armor on contact.
    void CollideOrdinary(bool takesDamage);
    // Body contact with the ship only.
    void TouchShip();

    // ---- HUD values, written by Draw ----
    void PublishBar() const;           // entry and transition phases
    void PublishBarAndTimer() const;   // attack phases
};

// Every phase fits the boss pool's slot, including a boss-2 phase with its ten
// option records (a stand-in with the option's fields: x, y, speed, accel,
// angle and shot angle as doubles and an active byte). The phase classes
// check themselves beside their definitions.
struct Boss2OptionModel {
    double x, y, speed, accel, angle, shotAngle;
    uint8_t active;
};
static_assert(sizeof(CBoss) + 10 * sizeof(Boss2OptionModel) <= kBossSlot,
              "the boss slot must hold a boss-2 phase with its ten options");

template <class F>
void CBoss::ForEachShot(F&& f) {
    RemoveTasksWhere<CShot>(ShotPool, f);
}
