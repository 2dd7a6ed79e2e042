// Draw layers: kept draws, sent layer by layer by FlushDrawLayers.
#include "platform/Layers.h"

#include <vector>

#include "platform/DeferredDraws.h"
#include "platform/Draw.h"
#include "platform/Platform.h"

int g_drawLayer = 0;

namespace {
struct KeptDraw {
    DeferredDraw draw;
    DrawState state;
};

// Kept from frame to frame, so a frame of thousands of bullets allocates
// nothing once the first dense frame has been drawn.
std::vector<KeptDraw> g_kept[kDrawLayerCount];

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
    for (auto& layer : g_kept) {
        for (const KeptDraw& k : layer) {
            RestoreDrawState(k.state);
            Send(k.draw);
        }
        layer.clear();
    }
    RestoreDrawState(before);
}
