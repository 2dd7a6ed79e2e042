// Small helpers shared by the title's screens and the run's pause and
// end-of-run screens: fades, the zoom of the intro, the animated menu cursor,
// the large digit font and the list of replay slots.
#pragma once

#include "core/FieldFit.h"

// Sets the blend for an element that fades in between frames start and end
// and returns true, or returns false (blend untouched) while t <= start.
// k scales the opacity (1 = fully opaque at the end).
bool FadeIn(int t, int start, int end, double k);

// What FadeIn sets, without setting it: false while t <= start.
struct FadeBlend {
    int mode;
    int param;
};
bool FadeInBlend(int t, int start, int end, double k, FadeBlend& out);

// Scale of an element zooming in between start and end: about 3.5 just after
// start, 1 from end on, 0 up to start.
float ZoomIn(int t, int start, int end);

// Animated menu cursor: 100 per item, at rest on multiples of 100. A move
// down starts by adding 2 (even = moving down), a move up by subtracting 1
// (odd = moving up); StepCursor advances it by 4 a frame and snaps it to rest,
// so one step takes 25 frames.
void StepCursor(int& c);
inline bool CursorAtRest(int c) { return c % 100 == 0; }
inline void StartCursorDown(int& c) { c += 2; }
inline void StartCursorUp(int& c) { c -= 1; }
// Progress of a moving cursor between its two neighbouring rest values:
// lower = the rest value at or below c, fraction 0..0.99 toward lower + 100.
struct CursorSpan {
    int lower;
    double fraction;
};
CursorSpan CursorPosition(int c);

// True when any one of the buttons in mask is pressed this frame (each
// button tested on its own, so one already held does not hide another).
bool AnyPressed(int mask);

// The buttons that skip or hurry a screen outside play: confirm, bomb (back),
// slow, A, S, Space and Esc.
constexpr int kHurryButtons = 0x0010 | 0x0020 | 0x0080 | 0x0100 | 0x0400 | 0x0800 | 0x1000;

// Presses of `mask` for a menu with an animated cursor. A press made while
// the cursor glides is kept in `kept` and handed out on the first frame the
// cursor rests, so a quick second tap is not lost. Call once a frame.
int MenuPresses(int& kept, int cursor, int mask);

// Cell of ScoreNumberImages for a character of DrawGlyphText, -1 for none;
// the HUD's SmallScoreNumberImages share the layout.
int GlyphCell(char ch);
// Draws up to `length` characters of text in the large digit font, 27 pixels
// apart; characters without a glyph (space) leave their cell empty.
// Points and spacing are the fit's layout pixels.
void DrawGlyphText(int x, int y, const char* text, int length, const FieldFit& fit = kWholeScreen);

// Top of the row of replay slot `slot` (0-4) on the replay screens.
inline int ReplaySlotRowY(int slot) { return 149 + 46 * slot; }
// The five replay slot rows as the title's replay screen and the run's
// replay-save screen show them: the date (or "(????/??/??)" for an empty slot)
// and the difficulty picture.
void DrawReplaySlotList(const FieldFit& fit = kWholeScreen);
