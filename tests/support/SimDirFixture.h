// A runner test's own folder under /tmp, and the save state it leaves
// behind cleared: the runner's tests write save files, scripts and pictures
// there and read the in-memory tables the runner filled.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Save.h"
#include "core/Settings.h"
#include "support/GameFixture.h"

class SimDirFixture : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override {
        InitHeadlessPlatform();
        ResetRunGlobals();
        savedPath_ = SavePath;
        char tmpl[] = "/tmp/velmora-sim-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        SavePath = savedPath_;
        ClearSaveState();
        ResetRunGlobals();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        EXPECT_FALSE(ec) << ec.message();
    }
    static void ClearSaveState() {
        for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
        for (auto& table : HighScoreTable)
            for (HighScoreEntry& e : table) e = HighScoreEntry{};
        StorySeen = 0;
    }
    std::string Path(const std::string& name) const { return dir + "/" + name; }
    std::string Script(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }

private:
    std::string savedPath_;
};
