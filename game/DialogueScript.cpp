/*
 * Keeps every conversation as one flat table of lines, each tagged with the dialogue step that
 * shows it, and finds lines by step. LineOfStep scans the table in order and counts the entries
 * that match, so a step with more than one line reaches its later lines through the part argument.
 * SpeakerName gives a line's speaker its label. Order in the table matters only among entries that
 * share a step, because every other lookup matches on the step alone.
 */
#include "game/DialogueScript.h"

// Each line breaks after its 36th column, so every long line has a space
// there and the second row starts with a word.
const DialogueLine DialogueLines[] = {
    // The heroine sets out.
    {-102, SpeakerHiyori, "Tabby ran off this way, I just know it. Every clock in town froze too."},
    {-100, SpeakerHiyori, "Hold still, Tabby! I'm coming, too!"},
    // Meeting Petra, before she introduces herself.
    {-218, SpeakerUnknown, "My, my. A little clockwork student, out flying past midnight?"},
    {-216, SpeakerHiyori, "Who's there? Show yourself!"},
    {-214, SpeakerUnknown, "You chased that cat all this way, I see. How very loyal of you."},
    {-212, SpeakerHiyori, "Tabby was just frightened! It's you who stopped the great clock!"},
    {-210, SpeakerPetra, "I am Petra, keeper of lost hours. I did not stop time. I collected it."},
    {-208, SpeakerHiyori, "Give the hours back, then! The town is stuck at midnight because of you."},
    {-206, SpeakerPetra, "Midnight is lovely. No one ages and nothing ever has to end."},
    {-204, SpeakerHiyori, "The bakery opens at six and I am so hungry already!"},
    {-202, SpeakerPetra, "Such a small reason! Well then, let our gears decide it."},
    {-200, SpeakerHiyori, "Wind up, Hiyori. Here we go!"},
    // Petra escapes into the fog.
    {-320, SpeakerPetra, "Hmph. Your little gears turn faster than I thought."},
    {-318, SpeakerHiyori, "Then it's over. Hand the hours back!"},
    {-312, SpeakerPetra, "Over? The night has two halves, you know, little apprentice."},
    {-310, SpeakerHiyori, "What is that supposed to mean?"},
    {-308, SpeakerPetra, "The other hours are sleeping in the fog. Follow me there if you dare."},
    {-306, SpeakerHiyori, "Wait! Don't you dare run off on me!"},
    {-304, SpeakerPetra, "Mind you do not lose your way. This fog eats sound and time alike."},
    {-300, SpeakerHiyori, "So much fog... I can't even hear my own ticking. Onward!"},
    // Meeting Petra beyond the fog.
    {-408, SpeakerHiyori, "Found you, Petra! No more hiding in the fog."},
    {-406, SpeakerPetra, "You came all this way? How sweet of you. But Velmora's hours are mine."},
    {-404, SpeakerPetra, "A thousand frozen midnights turning in my orbits. Lovely, are they not?"},
    {-402, SpeakerHiyori, "They are not yours to keep! All the town is waiting for the morning."},
    {-400, SpeakerPetra, "Then take them back, if that little key of yours can keep up!"},
    // The ending. The last step has two lines, the second from counter 480 on.
    {-534, SpeakerPetra, "So this is what it feels like... to run out of time."},
    {-530, SpeakerHiyori, "Petra! Are you all right?"},
    {-528, SpeakerPetra, "The hours are flowing home. Listen. The great clock is ticking again."},
    {-526, SpeakerHiyori, "Then why did you gather them all up in the first place?"},
    {-524, SpeakerPetra, "I am the spirit of the clock tower. Nobody ever looks up at me anymore."},
    {-522, SpeakerPetra, "I thought if time stood still, then someone would finally notice me."},
    {-520, SpeakerHiyori, "I noticed! I mend clocks, you know. I'll come and oil your gears weekly!"},
    {-518, SpeakerPetra, "Every week? You really are strange, little apprentice."},
    {-516, SpeakerHiyori, "Strange, but always on time. Almost always, anyway."},
    {-512, SpeakerPetra, "Then I shall ring in the dawn, just for you. Don't be late, Hiyori."},
    {-510, SpeakerHiyori, "I won't! And Tabby will come along. She loves your tower."},
    {-508, SpeakerPetra, "Fu fu. Farewell, little apprentice, until the next chime."},
    {-502, SpeakerHiyori, "The morning bell! Velmora is waking!"},
    {-502, SpeakerHiyori, "Come on, Tabby, let's go on home. I bet breakfast is waiting for us!"},
};
// The count comes from the array's own size, so adding or removing a line needs no other change,
// and the scan in LineOfStep stops at the table's real end.
const int DialogueLineCount = static_cast<int>(sizeof DialogueLines / sizeof DialogueLines[0]);

const char* SpeakerName(Speaker speaker) {
    switch (speaker) {
        case SpeakerHiyori: return "Hiyori";
        case SpeakerPetra: return "Petra";
        // Any speaker without its own case, SpeakerUnknown included, gets the question-mark label,
        // so Petra's name stays hidden until her lines switch to SpeakerPetra.
        default: return "???";
    }
}

// A linear scan of the whole table: part is counted down on each entry whose step matches, so part
// 0 returns the first match and part 1 the second. For -502, part 0 gives the bell line and part 1
// the line under it. A step that is not in the table, or a part beyond the number of matches, runs
// off the end and gives nullptr. A negative part never counts down to zero, so it also gives
// nullptr.
const DialogueLine* LineOfStep(int32_t step, int part) {
    for (int i = 0; i < DialogueLineCount; ++i) {
        if (DialogueLines[i].step != step) continue;
        if (part == 0) return &DialogueLines[i];
        --part;
    }
    return nullptr;
}
