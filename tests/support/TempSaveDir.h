// A global.sav of a test's own: SavePath points into a fresh temporary
// folder while the object lives (so screenshots/, replays/ and practice.txt
// land there too), and the folder goes with it.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/Save.h"
#include "support/GameFixture.h"

class TempSaveDir {
public:
    explicit TempSaveDir(const std::string& tag) : dir(Folder(tag)), saved_(SavePath) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        SavePath = (dir / "global.sav").string();
    }
    ~TempSaveDir() {
        SavePath = saved_;
        std::filesystem::remove_all(dir);
    }
    TempSaveDir(const TempSaveDir&) = delete;
    TempSaveDir& operator=(const TempSaveDir&) = delete;

    const std::filesystem::path dir;

private:
    std::string saved_;

    static std::filesystem::path Folder(const std::string& tag) {
        // The platform's first set-up chooses a SavePath of its own: it must
        // come before this one, not replace it.
        InitHeadlessPlatform();
        return std::filesystem::temp_directory_path() / ("velmora-" + tag + "-" + std::to_string(::getpid()));
    }
};
