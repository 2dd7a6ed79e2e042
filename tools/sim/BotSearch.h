// The search bot (velmora-sim run --bot search): the steady bot, played a
// second at a time, and played again differently wherever it would be hit.
// It still only chooses button words; the words of the run it finds are then
// played by the runner's ordinary recording loop, so the run records and
// verifies like one played by hand.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct SimOptions;

struct SearchPlan {
    int64_t segment = 60;   // frames between checkpoints
    int freshTries = 12;    // tries at a checkpoint first reached by the plain bot
    int retryTries = 4;     // tries at one reached by a variation (keeps backing up affordable)
    int window = 20;        // checkpoints a failure may back up over
    int64_t bombAfter = 200;   // tries without getting further before a variation may bomb
    int64_t patience = 1200;   // tries without getting further before a hit is taken
    int lastResorts = 50;      // tries (that may take a hit) before the search gives up
};

struct SearchOutcome {
    std::vector<int> words;   // one per frame, to the run's end or the frame limit
    int misses = 0;           // hits taken where no miss-free way was found
    int bombs = 0;
    int64_t tries = 0;        // segments played, the final ones included
    int64_t backups = 0;      // checkpoints given up for an earlier one
    double seconds = 0;       // wall time of the search
};

// Searches a run for the options (difficulty, stage, seed, start frame,
// --frames or to the run's end). False with a message when the search broke
// down (no run at all, not even one with misses). Every 20 seconds of play
// reached are told on `progress` (when given) as it happens.
bool SearchRun(const SimOptions& options, const SearchPlan& plan, SearchOutcome& outcome, std::string& error,
               std::ostream* progress = nullptr);
