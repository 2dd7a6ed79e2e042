// The "steady" bot (velmora-sim --bot steady) and the knobs the search bot
// turns on it. It looks only at what the screen shows after the last frame
// and answers with the buttons to hold; it never touches the game.
#pragma once

#include <cstdint>
#include <random>
#include <unordered_map>

#include "tools/sim/Bot.h"
#include "tools/sim/RingSight.h"

class CBullet;
class CMover;
class Boss2;

// How the steady bot plays. The defaults are the plain steady bot (the cut
// golden replays are recorded with them, so they must keep playing alike);
// the search bot tries others where the plain one would be hit.
struct SteadyStyle {
    double noise = 0;         // a random bonus up to this much on each move, every frame
    double driftDx = 0;       // moves the drift target sideways
    double driftY = 400;      // the drift target's height
    int lookahead = 12;       // frames a move is judged over
    double safeCap = 24;      // clearance beyond which only the drift counts
    double margin = 0;        // treats every bullet as this much wider
    double bombAt = 2;        // bombs when a bullet is closer than this within 3 frames
    bool slowOnly = false;    // only the slow button's fine steps
    double bossReach = 40;    // how near a boss's centre is a contact
    bool bossLead = false;    // a boss flies on as it just moved (a dash comes at the ship)
    bool seesOptions = false; // boss 2's options are bodies too, flying on as they just moved,
                              // and their beams are walls, turning on as they just turned
    // Frames ahead it follows the last boss's survival rings (RingSight),
    // keeping away from where one will close on it; 0: not at all.
    int ringSight = 0;
    double ringWeight = 30;   // score lost per pixel inside such a place
    double ringCap = 4;       // the safeCap while inside one
    // A grenade's shake before it bursts is no motion of its own, and where
    // it bursts fragments fill a disc this wide; 0: seen as any bullet.
    double grenadeBurst = 0;
    // Room it wants from the side walls and the bottom: a wall this near
    // counts as a bullet safeCap away, nearer in proportion (pinned to a
    // wall, it has half the ways out); 0: walls do not count.
    double wallRoom = 0;
    uint32_t seed = 0;        // the bot's own generator for the noise
};

class SteadyBot : public Bot {
public:
    explicit SteadyBot(const SteadyStyle& style = {}) { SetStyle(style); }
    // From the next frame on; what was seen so far is kept.
    void SetStyle(const SteadyStyle& style);
    int NextWord(const scGame& game, int64_t frame) override;

private:
    SteadyStyle style_;
    std::mt19937 random_;
    int last_ = 0;
    int Remember(int word) { return last_ = word; }

    // What the eye takes from the last two pictures: where each bullet was.
    // A bullet seen before moves on as it just moved (whatever its own rule);
    // a new one is read from its angle and speed. The table is only looked
    // up, never walked, so its order cannot matter.
    struct Seen {
        double x, y;
        int age;
    };
    std::unordered_map<const CBullet*, Seen> before_, now_;
    std::unordered_map<const void*, Seen> bossBefore_, bossNow_;   // bosses and their options
    // Worst gap to the beams boss 2 shows, turning on as they just turned.
    double BeamClearance(const Boss2& boss, double x, double y, double vx, double vy, int frames) const;
    std::unordered_map<const void*, double> turnBefore_, turnNow_;
    double BodyClearance(const void* key, double bx, double by, double reach, double x, double y, double r,
                         double vx, double vy, int frames) const;

    RingSight rings_;

    // Worst gap to a grenade played ahead by its own rule.
    double GrenadeGap(const CBullet& g, double x, double y, double r, double vx, double vy, int frames) const;

    void See();
    void Velocity(const CBullet* b, double& vx, double& vy) const;
    double Clearance(double x, double y, double r, double vx, double vy, int frames) const;
};
