/*
 * Turns a bot name into a player that answers each frame with a button word. MakeBot builds the
 * steady or random bot, MakeWordsBot plays back a fixed list, and the random bot falls back on
 * DialogueWord while game.mode is negative.
 */
#include "tools/sim/Bot.h"

#include <utility>

#include "core/Input.h"
#include "game/scGame.h"
#include "tools/sim/SteadyBot.h"

const char* const BotNames = "steady, random, search";

// Dialogue lines advance on a press of fire: tap it every other frame.
int DialogueWord(int64_t frame) { return frame % 2 == 1 ? BtnShot : 0; }

namespace {
// Its own xorshift generator: the game's generators stay untouched.
class RandomBot : public Bot {
public:
    explicit RandomBot(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        // A zero state would stay zero under the xorshift steps, so it is moved to 1.
        if (state_ == 0) state_ = 1;
    }
    int NextWord(const scGame& game, int64_t frame) override {
        if (game.mode < 0) return DialogueWord(frame);
        // Hold each choice for a while, as hands do.
        if (hold_-- > 0) return word_;
        // hold_ gets 0 to 19. With 3, the new word is returned now and on the next three calls,
        // four frames in all, before a new choice is made.
        hold_ = static_cast<int>(Next() % 20);
        int word = 0;
        uint32_t r = Next();
        static constexpr int kDirections[] = {0, BtnLeft, BtnRight, BtnUp, BtnDown, BtnLeft | BtnUp,
                                              BtnRight | BtnUp, BtnLeft | BtnDown, BtnRight | BtnDown};
        word |= kDirections[r % 9];
        // Separate bit ranges of one draw pick fire on about three choices in four, slow on about
        // one in three and bomb on about one in forty.
        if ((r >> 8) % 4 != 0) word |= BtnShot;
        if ((r >> 12) % 3 == 0) word |= BtnSlow;
        if ((r >> 16) % 40 == 0) word |= BtnBomb;
        return word_ = word;
    }

private:
    uint32_t state_;
    int hold_ = 0;
    int word_ = 0;
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
};

class WordsBot : public Bot {
public:
    explicit WordsBot(std::vector<int> words) : words_(std::move(words)) {}
    int NextWord(const scGame&, int64_t frame) override {
        // Frame 1 reads words_[0]. Frame 0, negative frames and frames past the list hold nothing.
        return frame >= 1 && frame <= static_cast<int64_t>(words_.size()) ? words_[frame - 1] : 0;
    }

private:
    std::vector<int> words_;
};
}  // namespace

std::unique_ptr<Bot> MakeWordsBot(std::vector<int> words) { return std::make_unique<WordsBot>(std::move(words)); }

std::unique_ptr<Bot> MakeBot(std::string_view name, uint32_t seed) {
    if (name == "steady") return std::make_unique<SteadyBot>();
    if (name == "random") return std::make_unique<RandomBot>(seed);
    return nullptr;
}
