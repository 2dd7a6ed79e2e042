/*
 * Runs the arcade name entry on the global NameEntry state. Opening puts the last name into the
 * table's names at once and saves the side settings. Each frame's input then edits the name.
 * Finishing cleans the name, stores it as the last name and at its table slot, and saves again. A
 * finished entry keeps taking the menu's input until fire is let go.
 */
#include "game/NameEntry.h"

#include <cstring>

#include "core/Assets.h"
#include "core/Faces.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/SideSettings.h"
#include "run/GameState.h"
#include "platform/Platform.h"

NameEntryState NameEntry;
bool NameEntryOn = true;

namespace {
constexpr int kEnterCode = 0x1C, kPadEnterCode = 0x9C;

int AlphabetSize() { return static_cast<int>(std::strlen(NameAlphabet)); }

// True only on the frame the key goes down.
bool KeyPressed(int code) { return Input.keys[code] != 0 && Input.prevKeys[code] == 0; }

void Finish() {
    NameEntryState& n = NameEntry;
    n.active = false;
    // Fire that ended it must not also pick the menu's first item.
    n.waitRelease = Held(BtnShot);
    n.name = CleanName(n.name);
    LastName = n.name;
    // A name is stored in the table only for difficulty 0..2 and rank 0..8.
    if (n.difficulty >= 0 && n.difficulty < 3 && n.rank >= 0 && n.rank < 9) HighScoreNames[n.difficulty][n.rank] = n.name;
    WriteSideSettings();
    PlaySe(SeSelect);
}
}  // namespace

void OpenNameEntry(int difficulty, int rank) {
    NameEntry = NameEntryState{};
    NameEntry.active = true;
    NameEntry.difficulty = difficulty;
    NameEntry.rank = rank;
    NameEntry.name = LastName;
    // With a name from before, "OK" is one press away.
    NameEntry.letter = LastName.empty() ? 0 : AlphabetSize();
    // The last name takes the new slot before any input, and stays there even if the entry is
    // never finished.
    InsertHighScoreName(difficulty, rank, LastName);
    // The names move down with the scores in global.sav, written right after.
    WriteSideSettings();
}

void OpenNameEntryAt(int rank) {
    NameEntry = NameEntryState{};
    // The state is reset first, so a waitRelease left from an earlier entry is cleared even when
    // no entry opens.
    if (!NameEntryOn || rank < 0 || rank > 8) return;
    if (PlaybackSlot != 0) {
        // A watched replay still gets an empty name at its rank, without opening the entry.
        InsertHighScoreName(Difficulty, rank, "");
        WriteSideSettings();
        return;
    }
    OpenNameEntry(Difficulty, rank);
}

bool NameEntryInput() {
    NameEntryState& n = NameEntry;
    if (!n.active) {
        if (n.waitRelease && !Held(BtnShot)) n.waitRelease = false;
        // Returns true while waiting, so the menu ignores the fire that is still held.
        return n.waitRelease;
    }
    const int size = AlphabetSize() + 1;   // the letters and "OK"
    if (KeyPressed(kEnterCode) || KeyPressed(kPadEnterCode) || Pressed(BtnPause)) {
        Finish();
    } else if (Pressed(BtnUp) || Pressed(BtnDown)) {
        // Up adds size - 1, which steps back modulo size, so from letter 0 it wraps to "OK".
        n.letter = (n.letter + (Pressed(BtnUp) ? size - 1 : 1)) % size;
        PlaySe(SeCursor);
    } else if (Pressed(BtnShot)) {
        // Fire on "OK", or with the name already at full length, ends the entry.
        if (n.letter == size - 1 || static_cast<int>(n.name.size()) >= kMaxNameLength) {
            Finish();
        } else {
            n.name += NameAlphabet[n.letter];
            // Filling the last place moves to "OK", so the next fire ends the entry.
            if (static_cast<int>(n.name.size()) == kMaxNameLength) n.letter = size - 1;
            PlaySe(SeCursor);
        }
    } else if (Pressed(BtnBomb) && !n.name.empty()) {
        n.name.pop_back();
        PlaySe(SeCancel);
    }
    return true;
}

void DrawNameEntry(int32_t drawCount) {
    const NameEntryState& n = NameEntry;
    if (!n.active) return;
    SetBlendMode(BlendAlpha, 220);
    DrawBox(90, 150, 550, 290, GetColor(16, 20, 34), 1);
    SetBlendMode(BlendNone, 255);
    DrawBox(90, 150, 550, 290, GetColor(150, 160, 185), 0);
    const unsigned white = GetColor(255, 255, 255), gold = GetColor(255, 214, 110), dim = GetColor(150, 160, 185);
    DrawReadingText(110, 160, "A new high score! Your name:", white, 20);
    std::string shown = n.name;
    const bool ok = n.letter == static_cast<int>(std::strlen(NameAlphabet));
    const bool blink = (drawCount / 15) % 2 == 0;
    DrawReadingText(110, 195, shown.c_str(), white, 30);
    // The letter being chosen, after the name (or OK), blinking.
    const int x = 110 + 20 * static_cast<int>(shown.size()) + 10;
    // "OK" is drawn steadily at x 440, while a letter shows only on the first half of each
    // 30-frame cycle.
    if (blink || ok) {
        const char letter[2] = {ok ? '\0' : NameAlphabet[n.letter], '\0'};
        // A space is shown as an underscore so it stays visible.
        DrawReadingText(ok ? 440 : x, 195, ok ? "OK" : (letter[0] == ' ' ? "_" : letter), gold, 30);
    }
    DrawReadingText(110, 250, "Up/Down letter   Shot take   Bomb back   Enter/Start done", dim, 15);
}
