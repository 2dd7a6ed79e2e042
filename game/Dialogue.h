// The in-game conversations: a chain of numbered steps held in the scene's
// `mode` (negative while a conversation runs). Odd steps direct the scene
// (clear the field, move the ship or the boss to a mark, fade fog and light)
// and move on by themselves; even steps show one line and wait for fire.
// While the game is paused every step only draws: nothing moves or counts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

class scGame;

// Counter of the timed steps; each conversation resets it before use.
extern int32_t DialogueCounter;

// Draws the field and performs the current step (only draws while paused).
void DialogueStep(scGame& game);

// The step that follows `step`: where a transit step goes once done, where a
// press takes a line step (the last line of a conversation back to play);
// nothing for a step that is neither, where a conversation would stall.
std::optional<int32_t> FollowingDialogueStep(int32_t step);

// ---- Scene direction: true when done; while paused, nothing and false ----
// Shots and bullets burst into crash effects, items vanish; done once the
// effects have died out.
bool ClearFieldToCrash(scGame& game);
// Shots, bullets and items vanish without effects; done once the effects
// have died out.
bool ClearFieldQuietly(scGame& game);
// Moves the ship toward (0, y) by `speed` a frame, banking on sideways steps.
bool MoveShipTo(scGame& game, double y, double speed);
// Moves the boss (the first object of the boss pool) toward (0, y).
bool MoveBossTo(scGame& game, double y, double speed);
// Moves the boss's entry phase; done when it has handed over to its first
// attack phase.
bool RunBossEntry(scGame& game);

// The wash of light of the ending, v from 0 to 1 (draws only).
void LightOverlay(double v);
// The heroine's closing flight, for step counter value n: a circle around
// the middle of the field, firing a full volley every fourth frame.
void FinaleFlight(scGame& game, int32_t n);

// ---- The message window ----------------------------------------------------
// Draws the window, the speaker's name and the text on one or two rows.
void ShowLine(const char* name, const char* text);
// The rows of a line: a text of up to 37 columns (full-width characters take
// two) stays on one row; a longer one breaks after its 36th column.
struct LineRows {
    std::string_view first, second;
};
LineRows SplitDialogueLine(std::string_view text);
constexpr int kLineBreakColumns = 36;
