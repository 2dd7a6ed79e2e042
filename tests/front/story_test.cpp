/*
 * Tests the story scene and the wrapping of its text. WrapStoryText is checked against hand-built
 * cases and against the shipped StoryText. scScenario is then driven frame by frame with Frame and
 * RunToEnd to check its full length, when a skip is allowed, which buttons skip, and that
 * StorySeen reaches global.sav. StorySeen, NextScene and the save file are shared globals, so each
 * case sets StorySeen before it builds its scene. Expected lengths are worked from the wrapped
 * line count, with 60 frames for each finished line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SceneDriver.h"
#include "front/scScenario.h"

namespace {
// Counts display columns by passing only lead bytes to StoryCharColumns: ASCII below 0x80, or a
// multi-byte lead from 0xC0 up. Continuation bytes 0x80–0xBF are skipped, so a three-byte
// character is counted once.
int Columns(const std::string& line) {
    int cols = 0;
    for (unsigned char b : line)
        if (b < 0x80 || b >= 0xC0) cols += StoryCharColumns(b);   // lead bytes only
    return cols;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// StorySeen as global.sav holds it (-1: no file).
int SavedStorySeen() {
    std::ifstream in(SavePath, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file shorter than 28 bytes has no whole field at offset 24, so it is reported the same way
    // as a missing file.
    if (bytes.size() < 28) return -1;
    // The four bytes at offset 24 are read as a little-endian integer, so bytes 1,0,0,0 give 1.
    return bytes[24] | bytes[25] << 8 | bytes[26] << 16 | bytes[27] << 24;
}
}  // namespace

// Each case lists the finished lines, then the remainder left after the last break. A wide
// character counts two columns, so 18 of them fill the 36. One that would start at column 35 does
// not fit and opens the next line.
TEST(StoryWrap, LinesHoldThirtySixColumns) {
    const std::string wide = "あ";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;   // finished lines, then the remainder
    };
    const std::vector<Case> cases = {
        {"18 full-width characters fill a line", Repeat(wide, 20), {Repeat(wide, 18), Repeat(wide, 2)}},
        {"36 ASCII characters fill a line", std::string(40, 'a'), {std::string(36, 'a'), "aaaa"}},
        {"a wide character at column 35 moves on", std::string(35, 'a') + wide + "b",
         {std::string(35, 'a'), wide + "b"}},
        {"a wide character ending at column 36 fits", std::string(34, 'a') + wide + "b",
         {std::string(34, 'a') + wide, "b"}},
        {"a marker ends a line", "ab/ncd", {"ab", "cd"}},
        {"a marker right after a full line leaves an empty line", Repeat(wide, 18) + "/nい",
         {Repeat(wide, 18), "", "い"}},
        {"a text ending with a marker leaves nothing over", "ab/n", {"ab", ""}},
        {"two markers make an empty line", "a/n/nb", {"a", "", "b"}},
        {"a full last line leaves nothing over", std::string(36, 'z'), {std::string(36, 'z'), ""}},
        {"an empty text is one empty remainder", "", {""}},
        {"full-width punctuation counts two", "「Tabby！」" + std::string(27, 'x'),
         {"「Tabby！」" + std::string(25, 'x'), "xx"}},
    };
    // Comparing the whole vector checks the line count, the empty lines and the trailing remainder
    // together.
    for (const Case& c : cases) EXPECT_EQ(c.lines, WrapStoryText(c.text)) << c.what;
}

TEST(StoryWrap, TheShippedStoryFitsItsLines) {
    const std::vector<std::string> lines = WrapStoryText(StoryText);
    ASSERT_FALSE(lines.empty());
    int empty = 0;
    // The last element is the remainder, so only finished lines are measured. Each must stay under
    // StoryLineColumns, which means every shipped line ends at a marker rather than at the width.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        EXPECT_LT(Columns(lines[i]), StoryLineColumns) << "a full line would be cut mid-word: " << lines[i];
        if (lines[i].empty()) ++empty;
    }
    EXPECT_EQ("", lines.back()) << "the text ends with a finished line";
    // 24 lines, three of them empty: the text leaves the screen after 2021 frames.
    EXPECT_EQ(25u, lines.size());
    EXPECT_EQ(3, empty);
}

class StoryScene : public FrontSceneTest {
protected:
    // Frames until the text has left the screen, then the 50-frame fade.
    static int FullLength() {
        // The remainder is dropped to count only finished lines. With 24 of them this gives 581 +
        // 1440 + 49 = 2070 frames.
        const int finished = static_cast<int>(WrapStoryText(StoryText).size()) - 1;
        return 581 + 60 * finished + 49;
    }
};

TEST_F(StoryScene, FirstStartCannotBeSkipped) {
    scScenario story;
    int frames = 0;
    // The 5000-frame cap ends the loop even if the scene never finishes; it sits well above the
    // expected 2070.
    while (!story.Finished && frames < 5000) {
        // Every skip button pressed again and again.
        const int buttons = frames % 2 ? BtnShot | BtnBomb | BtnA | BtnS | BtnSlow | BtnSpace | BtnEsc : 0;
        // No SeSelect on any frame shows that no skip was taken.
        EXPECT_EQ(0u, Frame(story, buttons).count(SeSelect)) << frames;
        ++frames;
    }
    EXPECT_EQ(FullLength(), frames);
    EXPECT_EQ(2070, frames) << "24 lines leave the screen after 2021 frames, then 49 more";
    EXPECT_EQ(SceneTitle, NextScene);
    // A first full viewing sets StorySeen both in memory and in the save file.
    EXPECT_EQ(1, StorySeen);
    EXPECT_EQ(1, SavedStorySeen());
}

TEST_F(StoryScene, OnceSeenASkipFadesOverAsManyFramesAsHavePassed) {
    struct Case {
        int skipFrame;
        int endFrame;
    };
    // Fade of min(frames, 50); a skip on the first frame still ends the scene.
    const Case cases[] = {{10, 19}, {49, 97}, {50, 99}, {300, 349}, {1, 2}};
    // Each skip fades over as many frames as have passed, up to 50, counting the skip frame
    // itself. A skip on frame 10 fades over frames 10 to 19. On frame 300 the fade is held to 50
    // and ends on 349.
    for (const Case& c : cases) {
        StorySeen = 1;
        // The save file is removed first, so the last check proves the skip itself wrote
        // global.sav.
        std::remove(SavePath.c_str());
        scScenario story;
        // Starting at 1 puts the press on frame skipFrame itself.
        for (int f = 1; f < c.skipFrame; ++f) Frame(story);
        EXPECT_EQ(1u, Frame(story, BtnSpace).count(SeSelect)) << c.skipFrame;
        const int more = RunToEnd(story, 100);
        EXPECT_EQ(c.endFrame, c.skipFrame + more) << c.skipFrame;
        EXPECT_EQ(SceneTitle, NextScene);
        EXPECT_EQ(1, SavedStorySeen()) << "the skip path writes global.sav too";
    }
}

TEST_F(StoryScene, SkipButtons) {
    struct Case {
        int button;
        bool skips;
    };
    const Case cases[] = {
        {BtnShot, true}, {BtnBomb, true},  {BtnA, true},     {BtnS, true},     {BtnSlow, true},
        {BtnSpace, true}, {BtnEsc, true},  {BtnC, false},    {BtnD, false},    {BtnPause, false},
        {BtnUp, false},  {BtnDown, false}, {BtnLeft, false}, {BtnRight, false},
    };
    for (const Case& c : cases) {
        StorySeen = 1;
        scScenario story;
        for (int f = 0; f < 60; ++f) Frame(story);
        Frame(story, c.button);
        // A skip shows as a negative fade counter, which counts up toward zero while the scene
        // closes.
        EXPECT_EQ(c.skips, story.fade < 0) << std::hex << c.button;
    }
}

TEST_F(StoryScene, ASkipDuringTheClosingFadeIsIgnored) {
    StorySeen = 1;
    scScenario story;
    for (int f = 1; f < 100; ++f) Frame(story);
    Frame(story, BtnShot);            // frame 100: fade -50
    for (int f = 101; f < 120; ++f) Frame(story);
    // A second skip during the fade plays nothing and leaves the counter running. The scene still
    // ends 50 frames after the first skip.
    EXPECT_EQ(0u, Frame(story, BtnBomb).count(SeSelect));
    EXPECT_EQ(-30, story.fade);
    EXPECT_EQ(29, RunToEnd(story, 100));   // still ends at frame 149
}

TEST_F(StoryScene, AHintNamedKeyHeldFromTheLogoSkipsOnceSeen) {
    for (int seen : {0, 1}) {
        StorySeen = seen;
        scScenario story;
        // The first frame stands for a key already down when the scene began. Once the story has
        // been seen, that key still skips by the second frame. On a first viewing neither frame
        // skips.
        Frame(story, BtnSpace);   // held since before the scene began
        Frame(story, BtnSpace);
        EXPECT_EQ(seen == 1, story.fade < 0) << seen;
    }
}
