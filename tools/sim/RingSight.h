// The steady bot's eye for the last boss's survival rings (CBBullet_7a).
// A ring is fired from where the ship stands; its bullets fly out, stand,
// then fly back along their lines through that point and on. Near the point
// the closing ring's bullets stand too close together for the ship to pass
// between them, so the bot keeps out of there while a ring closes on it.
// Seen from the outside only: the bullets' places, headings, speeds and ages.
#pragma once

#include <unordered_map>
#include <vector>

class CBullet;

class RingSight {
public:
    // Looks at the bullet pool after a frame, `sight` frames ahead.
    void See(int sight);
    // How deep a ship of radius r standing at (x, y) is inside the zones
    // where a ring will cross it too tightly within the sight (0: in none);
    // summed over the rings.
    double Depth(double x, double y, double r) const;

    struct Ring {
        double cx, cy;   // the point it was fired from
        int age;
        int count;       // bullets seen
        double reach;    // a bullet's hit radius
        double lo, hi;   // the nearest and furthest it comes to that point within the sight, touching
    };
    const std::vector<Ring>& Rings() const { return rings_; }

private:
    struct Origin {
        double cx, cy;
        int age;
    };
    // Where each bullet was fired from, worked out while it still flew out
    // (afterwards its speed no longer tells). Only looked up, never walked.
    std::unordered_map<const CBullet*, Origin> origins_;
    std::vector<Ring> rings_;
};
