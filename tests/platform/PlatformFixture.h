// Test fixture for the platform layer: starts the platform with a chosen
// backend on an asset root of its own, and afterwards puts the platform back
// the way it found it (other tests in the same process keep their handles).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "platform/Lifecycle.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"

struct TestBox {
    int x1, y1, x2, y2;
    unsigned colour;
};

class PlatformFixture : public ::testing::Test {
protected:
    std::filesystem::path root;

    void SetUp() override {
        wasRunning_ = PlatformRunning();
        savedBackend_ = RunningBackend();
        savedRoot_ = GetAssetRoot();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::path(::testing::TempDir()) /
               ("velmora_platform_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }

    void TearDown() override {
        ShutdownPlatform();
        SetUseArchive(false);
        SetArchiveExtension("");
        SetAssetRoot(savedRoot_.c_str());
        SetBackend(savedBackend_);
        if (wasRunning_) InitPlatform();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Restarts the platform with backend b on this test's asset root.
    void Start(Backend b) {
        ShutdownPlatform();
        SetBackend(b);
        SetAssetRoot(root.string().c_str());
        ASSERT_EQ(0, InitPlatform());
    }

    // Writes a file under the asset root (path with '/').
    void WriteFile(const std::string& rel, const std::string& bytes) {
        const auto p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // Draws boxes on black, presents and saves the picture as a 640x480 PNG
    // under the asset root. Needs rendering on.
    void WritePicture(const std::string& rel, std::initializer_list<TestBox> boxes) {
        std::filesystem::create_directories((root / rel).parent_path());
        ClearScreen();
        for (const TestBox& b : boxes) DrawBox(b.x1, b.y1, b.x2, b.y2, b.colour, 1);
        PresentFrame();
        ASSERT_EQ(0, SaveScreenPng((root / rel).string().c_str()));
    }

    static unsigned Pixel(int x, int y) {
        unsigned rgb = 0xDEADBEEF;
        EXPECT_EQ(0, ReadScreenPixel(x, y, &rgb)) << "at " << x << "," << y;
        return rgb;
    }

private:
    bool wasRunning_ = false;
    Backend savedBackend_ = Backend::Headless;
    std::string savedRoot_;
};

// Channel c (16 red, 8 green, 0 blue) of 0xRRGGBB.
inline int Channel(unsigned rgb, int shift) { return int((rgb >> shift) & 0xFF); }

constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;
