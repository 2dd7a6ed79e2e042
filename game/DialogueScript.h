// The lines of the five conversations, in the order they are spoken.
#pragma once

#include <cstdint>

enum Speaker : int {
    SpeakerHiyori,    // the heroine
    SpeakerPetra,     // the second and third bosses
    SpeakerUnknown,   // Petra before she gives her name
};

struct DialogueLine {
    int32_t step;     // the dialogue step (mode) that shows it
    Speaker speaker;
    const char* text; // UTF-8; two rows at most (see SplitDialogueLine)
};

// The name label of a speaker.
const char* SpeakerName(Speaker speaker);

// Every line in order of the conversations. Each line step has one line;
// the ending's last step (-502) has two, shown one after the other.
extern const DialogueLine DialogueLines[];
extern const int DialogueLineCount;

// The line a step shows (part 1 = the second line of a two-line step), or
// nullptr when the step shows none.
const DialogueLine* LineOfStep(int32_t step, int part = 0);
