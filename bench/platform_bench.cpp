// Cost of submitting draws: dropped by the headless backend (what the headless
// runner pays per sprite), and really rendered by the software renderer (what
// a screenshot frame costs).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace {

constexpr int kDrawsPerFrame = 2000;

// Starts the platform on a scratch asset root holding one sprite sheet with
// 16x16 cells, and stops it again.
class BenchPlatform {
public:
    explicit BenchPlatform(Backend backend) {
        root_ = std::filesystem::temp_directory_path() / ("velmora_platform_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "graphic");
        ShutdownPlatform();
        SetBackend(backend);
        SetAssetRoot(root_.string().c_str());
        InitPlatform();
        // Draw the sheet with the platform itself and save it as a PNG.
        SetOffscreenRendering(true);
        ClearScreen();
        for (int i = 0; i < 8; ++i) DrawBox(i * 16 + 2, 2, i * 16 + 14, 14, GetColor(255, 32 * i, 128), 1);
        PresentFrame();
        SaveScreenPng((root_ / "graphic" / "sheet.png").string().c_str());
        LoadDividedImage("graphic\\sheet.png", 8, 8, 1, 16, 16, cells);
        SetOffscreenRendering(backend == Backend::Offscreen);
    }
    ~BenchPlatform() {
        ShutdownPlatform();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    int cells[8] = {};

private:
    std::filesystem::path root_;
};

void DrawFrame(const int* cells) {
    for (int i = 0; i < kDrawsPerFrame; ++i)
        DrawImageRotated(20 + (i * 37) % 420, (i * 53) % 480, 1.0 + (i % 3) * 0.25, i * 0.01, cells[i % 8], 1);
}

void BM_HeadlessDrawImageRotated(benchmark::State& state) {
    BenchPlatform platform(Backend::Headless);
    for (auto _ : state) {
        DrawFrame(platform.cells);
        PresentFrame();
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame);
}
BENCHMARK(BM_HeadlessDrawImageRotated);

void BM_HeadlessDrawMixed(benchmark::State& state) {
    BenchPlatform platform(Backend::Headless);
    for (auto _ : state) {
        for (int i = 0; i < kDrawsPerFrame / 4; ++i) {
            SetBlendMode(BlendAdd, 128);
            DrawImage(i % 600, i % 440, platform.cells[i % 8], 1);
            SetBlendMode(BlendNone, 255);
            DrawBox(0, 0, 10, 10, GetColor(255, 255, 255), 1);
        }
        DrawText(0, 0, "60.0", GetColor(255, 255, 255));
    }
    state.SetItemsProcessed(state.iterations() * (kDrawsPerFrame / 2 + 1));
}
BENCHMARK(BM_HeadlessDrawMixed);

void BM_OffscreenDrawImageRotated(benchmark::State& state) {
    BenchPlatform platform(Backend::Offscreen);
    for (auto _ : state) {
        ClearScreen();
        DrawFrame(platform.cells);
        PresentFrame();
    }
    state.SetItemsProcessed(state.iterations() * kDrawsPerFrame);
}
BENCHMARK(BM_OffscreenDrawImageRotated)->Unit(benchmark::kMillisecond);

// A string drawn every frame comes from the cache after its first render.
void BM_OffscreenDrawTextCached(benchmark::State& state) {
    BenchPlatform platform(Backend::Offscreen);
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) DrawText(10, 10 + i * 20, "Score 0012345600", GetColor(255, 255, 255));
    }
    state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_OffscreenDrawTextCached);

}  // namespace
