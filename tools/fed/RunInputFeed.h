// Tests of the real window: velmora-fed is the game with this feed installed.
// With VELMORA_RUN_INPUT=FILE.vrp its first live run after start-up takes its input words and seeds from that replay file instead
// of the keyboard and the fresh seeds, frame by frame, until the file's words
// run out; then the keyboard has it again (the end screens, the score table
// and the replay save are driven by hand). So the fed run is the file's run,
// and the replay the game saves of it can be compared with the file. The
// replay watching keys speed it up as they do a playback.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/FrameFeed.h"

class RunInputFeed : public FrameFeed {
public:
    // Without seeds (fewer than words) the run draws its own for the rest.
    explicit RunInputFeed(std::vector<int> words, std::vector<int> seeds = {})
        : words_(std::move(words)), seeds_(std::move(seeds)) {}
    // The game's own feed: the file VELMORA_RUN_INPUT names, or none.
    static RunInputFeed& FromEnvironment();
    // Why the file VELMORA_RUN_INPUT names cannot feed a run ("" when it can
    // or none is named): the game then refuses to start.
    static const std::string& EnvironmentError();

    // Called before a frame's update, after the input is read. True when the
    // frame's word came from the feed.
    bool Feed(const Scene& scene) override;
    // True while the fed run still has words to come.
    bool Feeding() const override { return started_ && !finished_ && next_ < words_.size(); }

private:
    std::vector<int> words_;
    std::vector<int> seeds_;
    size_t next_ = 0;
    int previous_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

// velmora-fed's whole program: refuses a VELMORA_RUN_INPUT file it cannot
// read (a window test fed from it would play some other run), installs the
// feed and runs the game as the shipped one does.
int FedLaunchMain(int argc, char** argv);
