#include "tools/fed/RunInputFeed.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/Launch.h"
#include "core/Input.h"
#include "core/ReplayFile.h"
#include "core/ReplaySeeds.h"
#include "core/Scene.h"
#include "game/scGame.h"

namespace {
std::string environmentError;
}  // namespace

RunInputFeed& RunInputFeed::FromEnvironment() {
    // Read again whenever the variable names another file: the game reads it
    // once, but one test process runs many cases, each naming its own.
    static RunInputFeed feed({});
    static std::string readFrom;
    static bool read = false;
    const char* named = std::getenv("VELMORA_RUN_INPUT");
    const std::string path = named ? named : "";
    if (read && path == readFrom) return feed;
    read = true;
    readFrom = path;
    environmentError.clear();
    feed = RunInputFeed({});
    if (path.empty()) return feed;
    ReplayFile file;
    std::string error;
    if (!ReadReplayFile(path, file, error)) {
        environmentError = "VELMORA_RUN_INPUT: " + error;
        return feed;
    }
    feed = RunInputFeed(file.record.inputs, file.record.seeds);
    return feed;
}

const std::string& RunInputFeed::EnvironmentError() {
    FromEnvironment();
    return environmentError;
}

bool RunInputFeed::Feed(const Scene& scene) {
    if (finished_) return false;
    const auto* game = dynamic_cast<const scGame*>(&scene);
    // Only the first live run is fed; once it has ended the feed is over.
    if (!game || PlaybackSlot != 0 || next_ >= words_.size()) {
        if (started_ || next_ >= words_.size()) finished_ = true;
        return false;
    }
    started_ = true;
    // Two injections make the previous fed word the previous word, so presses
    // are seen as they were recorded; the run's first frame sees none before.
    InjectRecordedWord(previous_);
    InjectRecordedWord(words_[next_]);
    if (next_ < seeds_.size()) FeedNextSeed(seeds_[next_]);
    previous_ = words_[next_];
    next_ += 1;
    return true;
}

int FedLaunchMain(int argc, char** argv) {
    if (const std::string& feedError = RunInputFeed::EnvironmentError(); !feedError.empty()) {
        std::cerr << "velmora: " << feedError << '\n';
        return 2;
    }
    InstalledFrameFeed = &RunInputFeed::FromEnvironment();
    const int rc = LaunchMain(argc, argv);
    InstalledFrameFeed = nullptr;
    return rc;
}
