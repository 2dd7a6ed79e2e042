// Draw layers: a draw made while a layer above 0 is current is kept, with the
// drawing state of that moment, and sent when the layers are flushed, lowest
// layer first. The caller's draws thus run in their own order (some of them
// draw Random or create effects) while the picture stacks them differently.
#pragma once

// Layer 0 draws at once; layers 1 to kDrawLayerCount - 1 wait for the flush.
constexpr int kDrawLayerCount = 6;

// Out-of-range layers draw at once.
void SetDrawLayer(int layer);
int GetDrawLayer();
// Sends every kept draw, layer by layer, then draws at once again. The
// drawing state in force before the flush is kept. PresentFrame flushes too,
// so a forgotten flush only stacks, never loses, a draw.
void FlushDrawLayers();

// Sets a layer for its lifetime and puts the previous one back.
class DrawLayerScope {
public:
    explicit DrawLayerScope(int layer) : previous_(GetDrawLayer()) { SetDrawLayer(layer); }
    ~DrawLayerScope() { SetDrawLayer(previous_); }
    DrawLayerScope(const DrawLayerScope&) = delete;
    DrawLayerScope& operator=(const DrawLayerScope&) = delete;

private:
    int previous_;
};
