// Automatic players for the headless runner (velmora-sim --bot NAME). A bot
// looks at the field as it stood after the last frame, the way a person looks
// at the screen, and answers only with the buttons to hold next: it never
// touches the game state or either random generator, so a bot run records and
// replays like any run played by hand.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class scGame;

class Bot {
public:
    virtual ~Bot() = default;
    // The logical button word to hold on frame `frame` (1 = the first).
    virtual int NextWord(const scGame& game, int64_t frame) = 0;
};

// "steady": holds fire, drifts across the lower field away from the nearest
// danger (reading each bullet's motion from where it was a frame before, and
// using the slow button for fine steps), bombs when a bullet is about to hit,
// and presses through dialogue.
// "search" is no frame-by-frame bot: the runner searches for a run of the
// steady bot's words first (tools/sim/BotSearch.h) and then plays those.
// "random": mashes the play buttons (never Pause or Esc) from its own
// generator seeded with `seed`; for soaks.
// nullptr for an unknown name (and for "search").
std::unique_ptr<Bot> MakeBot(std::string_view name, uint32_t seed = 1);

// Holds words[frame - 1] on each frame, nothing after the list.
std::unique_ptr<Bot> MakeWordsBot(std::vector<int> words);

// Fire on every other frame: what a bot holds while a dialogue line shows.
int DialogueWord(int64_t frame);

extern const char* const BotNames;   // "steady, random, search"
