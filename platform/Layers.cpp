// Draw layers: kept draws, sent layer by layer by FlushDrawLayers.
#include "platform/Layers.h"

#include <cmath>
#include <vector>

#include "platform/Canvas.h"
#include "platform/DeferredDraws.h"
#include "platform/Draw.h"
#include "platform/Images.h"
#include "platform/Platform.h"
#include "platform/ReducedLayer.h"
#include "platform/SoftRuns.h"

int g_drawLayer = 0;

namespace {
struct KeptDraw {
    DeferredDraw draw;
    DrawState state;
};

// Kept from frame to frame, so a frame of thousands of bullets allocates
// nothing once the first dense frame has been drawn.
std::vector<KeptDraw> g_kept[kDrawLayerCount];
std::vector<SoftDraw> g_soft;

void Send(const DeferredDraw& d) {
    const int* a = d.a;
    switch (d.kind) {
    case DeferredKind::Image: DrawImage(a[0], a[1], a[2], a[3]); break;
    case DeferredKind::Stretched: DrawImageStretched(a[0], a[1], a[2], a[3], a[4], a[5]); break;
    case DeferredKind::Rect: DrawImageRect(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); break;
    case DeferredKind::Rotated: DrawImageRotated(a[0], a[1], d.scale, d.angle, a[2], a[3], a[4]); break;
    case DeferredKind::RotatedPivot:
        DrawImageRotatedPivot(a[0], a[1], a[2], a[3], d.scale, d.angle, a[4], a[5], a[6]);
        break;
    case DeferredKind::Box: DrawBox(a[0], a[1], a[2], a[3], d.colour, a[4]); break;
    case DeferredKind::Line: DrawLine(a[0], a[1], a[2], a[3], d.colour, a[4]); break;
    }
}
constexpr double kPi = 3.14159265358979323846;

// A turned draw of a picture magnified at least kSoftScale, smoothly
// filtered, added or mixed in (platform/SoftRuns.h), with its screen box.
SoftDraw SoftOf(const KeptDraw& k) {
    const DeferredDraw& d = k.draw;
    const DrawState& s = k.state;
    if ((d.kind != DeferredKind::Rotated && d.kind != DeferredKind::RotatedPivot) || s.filter != 1 ||
        (s.blendMode != BlendAdd && s.blendMode != BlendAlpha) || std::fabs(d.scale) < kSoftScale)
        return {false, {}};
    const bool pivoted = d.kind == DeferredKind::RotatedPivot;
    const ImageCell c = ImageForDrawing(d.a[pivoted ? 4 : 2], 1);
    if (!c.texture) return {false, {}};
    // As the draws turn it: a negative scale is a half turn, a mirrored
    // picture's pivot moves.
    const double scale = std::fabs(d.scale);
    const double angle = d.scale < 0 ? d.angle + kPi : d.angle;
    const float w = float(c.w * scale), h = float(c.h * scale);
    const bool flip = d.a[pivoted ? 6 : 4] != 0;
    const float px = pivoted ? float((flip ? c.w - d.a[2] : d.a[2]) * scale) : w / 2;
    const float py = pivoted ? float(d.a[3] * scale) : h / 2;
    return {true, TurnedBox(float(d.a[0]), float(d.a[1]), px, py, w, h, angle)};
}

void SendLayer(std::vector<KeptDraw>& layer) {
    g_soft.resize(layer.size());
    for (size_t i = 0; i < layer.size(); ++i) g_soft[i] = SoftOf(layer[i]);
    for (size_t i = 0; i < layer.size();) {
        if (!g_soft[i].soft) {
            RestoreDrawState(layer[i].state);
            Send(layer[i].draw);
            ++i;
            continue;
        }
        const SoftRun run = FindSoftRun(g_soft.data(), g_soft.size(), i, kScreenWidth, kScreenHeight);
        const bool gathered = run.gather && BeginReducedLayer(run.x, run.y, run.w, run.h);
        for (; i < run.end; ++i) {
            RestoreDrawState(layer[i].state);
            Send(layer[i].draw);
        }
        if (gathered) EndReducedLayer();
    }
    layer.clear();
}
}  // namespace

void SetDrawLayer(int layer) { g_drawLayer = (layer > 0 && layer < kDrawLayerCount) ? layer : 0; }

int GetDrawLayer() { return g_drawLayer; }

void DeferDraw(const DeferredDraw& draw) { g_kept[g_drawLayer].push_back({draw, CurrentDrawState()}); }

void DropDeferredDraws() {
    for (auto& layer : g_kept) layer.clear();
}

void FlushDrawLayers() {
    const DrawState before = CurrentDrawState();
    g_drawLayer = 0;
    for (auto& layer : g_kept) SendLayer(layer);
    RestoreDrawState(before);
}
