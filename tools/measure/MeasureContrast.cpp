/*
 * Plays a save's replay in the simulator up to one frame and, at that frame, records each bullet's
 * class, position and kind, each boss's position and the screen shake, while the simulator saves a
 * screenshot of the same frame. It then loads that PNG with cairo and measures each bullet that
 * lands inside the drawn field. The brightest luminance near the bullet's centre is compared with
 * the median luminance of a ring just outside its picture. The resulting contrast ratios are
 * grouped by class and kind, with separate rows for bullets near a boss, and printed per group and
 * for all bullets together.
 */
#include "Measure.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <map>
#include <vector>

#include "core/Task.h"
#include "run/Pools.h"
#include "game/scGame.h"
#include "tools/sim/StateDump.h"
#include "tools/sim/Sim.h"

namespace {
// One bullet at the measured frame: its class name, its field position and its kind, which stays
// -1 when Inspect reports no "kind".
struct Bullet {
    std::string cls;
    double x = 0, y = 0;
    int kind = -1;
};

// Captures the "kind" field of a bullet's Inspect.
class KindProbe : public Inspector {
public:
    // Stays -1 until a field named "kind" arrives; later fields with that name are ignored, so the
    // first one wins.
    int kind = -1;
    void Int(const char* name, int64_t v) override {
        if (kind < 0 && std::strcmp(name, "kind") == 0) kind = int(v);
    }
    void Real(const char*, double) override {}
};

// Half the drawn size of a bullet kind's picture, halo included.
double PictureRadius(int kind) {
    // A bullet with no kind gets 12. For example, kind 45 falls under the 60 limit and gets 6.
    if (kind < 0) return 12;
    if (kind < 10) return 15;
    if (kind < 30) return 9;
    if (kind < 60) return 6;
    if (kind < 70) return 25;
    if (kind < 80) return 12;
    if (kind < 90) return 18;
    if (kind < 100) return 12;
    if (kind < 110) return 18;
    if (kind < 120) return 16;
    return 12;
}

// Field distance from a boss centre within which a bullet is reported in its own "by boss" row.
constexpr double kNearBoss = 100;

// sRGB channel value (0..1) to linear light; for example, 0.5 gives ((0.5 + 0.055) / 1.055)^2.4,
// about 0.214.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

class Picture {
public:
    // The surface is flushed before L reads its pixel memory directly.
    explicit Picture(const std::string& path) : s_(cairo_image_surface_create_from_png(path.c_str())) {
        cairo_surface_flush(s_);
    }
    ~Picture() { cairo_surface_destroy(s_); }
    // A PNG that cannot be loaded gives a surface with an error status, not a null pointer, so the
    // status decides.
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    // Relative luminance of a pixel (0 outside the picture).
    double L(int x, int y) const {
        // Off the surface L returns -1, and the ring test (l >= 0) uses that to drop such pixels.
        if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s_) || y >= cairo_image_surface_get_height(s_)) return -1;
        // Each pixel is one 32-bit word in a row that starts stride bytes after the previous one;
        // red, green and blue are taken from bits 16, 8 and 0.
        uint32_t p = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_))[x];
        double r = ((p >> 16) & 255) / 255.0, g = ((p >> 8) & 255) / 255.0, b = (p & 255) / 255.0;
        return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b);
    }

private:
    cairo_surface_t* s_;
};

// Takes a copy, so nth_element reorders only that copy. An even count gives the upper of the two
// middle values, and an empty vector gives 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}
}  // namespace

int MeasureContrast(const std::string& savePath, int slot, int64_t frame, const std::string& screenshotPng) {
    // Play the replay to the frame, keep its bullets and take its picture.
    std::vector<Bullet> bullets;
    std::vector<std::pair<double, double>> bosses;
    // Shake at the measured frame, added to every bullet so it is looked for where it was drawn.
    double shakeX = 0, shakeY = 0;
    SimOptions o;
    o.command = "play";
    o.savePath = savePath;
    o.slot = slot;
    o.frames = frame;
    // The screenshot frame equals the frame afterFrame captures, so the bullet positions match the
    // picture.
    o.screenshots.push_back({frame, screenshotPng});
    o.afterFrame = [&](int64_t f, scGame& game) {
        if (f != frame) return;
        shakeX = game.shakeX;
        shakeY = game.shakeY;
        ForEachTask<CMover>(BossPool, [&](CMover* m) { bosses.emplace_back(m->x, m->y); });
        ForEachTask<CMover>(BulletPool, [&](CMover* m) {
            KindProbe probe;
            m->Inspect(probe);
            bullets.push_back({ClassName(*m), m->x, m->y, probe.kind});
        });
    };
    std::ostringstream out, err;
    // If the replay fails, the simulator's errors are printed and no picture is read.
    if (SimPlay(o, out, err) != 0) {
        std::fprintf(stderr, "%s", err.str().c_str());
        return 1;
    }
    Picture pic(screenshotPng);
    if (!pic.ok()) {
        std::fprintf(stderr, "no screenshot in %s\n", screenshotPng.c_str());
        return 1;
    }
    // Per class and kind: the contrast ratio (WCAG style) of the brightest
    // pixel of the core against the median of a ring just outside the picture.
    std::map<std::string, std::vector<double>> ratios, cores, grounds;
    for (const Bullet& b : bullets) {
        // Bullets whose pixel falls outside x 20..439 or y 0..479 are skipped.
        int sx = int(b.x + 230 + shakeX), sy = int(b.y + shakeY);
        if (sx < 20 || sx >= 440 || sy < 0 || sy >= 480) continue;
        double core = 0;
        // The core is the brightest pixel of the 5×5 block at the bullet's centre; core starts at
        // 0, so off-surface pixels (-1) never win.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) core = std::max(core, pic.L(sx + dx, sy + dy));
        // The ring starts 2 px beyond the picture radius and is 4 px wide; for kind 45 this is r0
        // = 8 and r1 = 12.
        double r0 = PictureRadius(b.kind) + 2, r1 = r0 + 4;
        std::vector<double> ring;
        for (int dy = -int(r1); dy <= int(r1); ++dy)
            for (int dx = -int(r1); dx <= int(r1); ++dx) {
                double d = std::hypot(dx, dy);
                double l = pic.L(sx + dx, sy + dy);
                if (d >= r0 && d <= r1 && l >= 0 && sx + dx >= 20 && sx + dx < 440) ring.push_back(l);
            }
        // The median keeps a few bright neighbours in the ring from raising the background; an
        // empty ring gives 0.
        double ground = Median(ring);
        std::string key = b.cls + " " + (b.kind >= 0 ? std::to_string(b.kind) : "-");
        // A boss's circles reach about 100 px around her: bullets there are
        // read against them, so they get rows of their own.
        for (const auto& [bx, by] : bosses)
            if (std::hypot(b.x - bx, b.y - by) < kNearBoss) {
                key += " by boss";
                break;
            }
        // Contrast ratio (L1 + 0.05) / (L2 + 0.05): a core of 1.0 on black gives 21, and a core of
        // 0.5 on 0.2 gives 2.2.
        ratios[key].push_back((core + 0.05) / (ground + 0.05));
        cores[key].push_back(core);
        grounds[key].push_back(ground);
    }
    std::printf("%-28s %5s %8s %8s %8s %8s\n", "class kind", "count", "core L", "ground L", "median", "worst");
    std::vector<double> all;
    // cores and grounds get the same keys as ratios, so each row's three medians describe the same
    // bullets.
    for (auto& [key, r] : ratios) {
        std::printf("%-28s %5zu %8.3f %8.3f %8.2f %8.2f\n", key.c_str(), r.size(), Median(cores[key]), Median(grounds[key]),
                    Median(r), *std::min_element(r.begin(), r.end()));
        all.insert(all.end(), r.begin(), r.end());
    }
    if (!all.empty()) {
        // After sorting, front() is the worst ratio and index size/10 is the 10th percentile; for
        // 57 ratios that is index 5.
        std::sort(all.begin(), all.end());
        std::printf("%-28s %5zu %8s %8s %8.2f %8.2f (10th percentile %.2f)\n", "all bullets", all.size(), "", "", Median(all), all.front(),
                    all[all.size() / 10]);
    }
    return 0;
}
