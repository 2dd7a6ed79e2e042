/*
 * Tests the input-script format and its cursor. ParseInputScript turns each line of "<frames>
 * <buttons>" into an InputStep, with buttons joined by '+' and '-' for none, and skips blank and
 * '#' lines. It rejects bad lines with a message that names the line. InputCursor then turns the
 * steps into one button word per frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Input.h"
#include "tools/sim/InputScript.h"

namespace {

TEST(InputScript, ReadsStepsCommentsAndBlankLines) {
    // Leading spaces, tabs as separators, a trailing comment, a CRLF ending and a missing final
    // newline are all accepted. The comment and blank lines add no step, so the script yields four
    // steps.
    const std::string text =
        "# opening\n"
        "120 Right+Shot\n"
        "\n"
        "   1 Bomb   # a single press\r\n"
        "30 -\n"
        "\t2\tDown+Left+Up+Slow+C+A+S+D+Space+Esc+Pause";   // no final newline
    std::vector<InputStep> steps;
    std::string error;
    ASSERT_TRUE(ParseInputScript(text, steps, error)) << error;
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].frames, 120);
    EXPECT_EQ(steps[0].buttons, BtnRight | BtnShot);
    EXPECT_EQ(steps[1].frames, 1);
    EXPECT_EQ(steps[1].buttons, BtnBomb);
    EXPECT_EQ(steps[2].frames, 30);
    EXPECT_EQ(steps[2].buttons, 0);
    EXPECT_EQ(steps[3].buttons, BtnDown | BtnLeft | BtnUp | BtnSlow | BtnC | BtnA | BtnS | BtnD | BtnSpace |
                                    BtnEsc | BtnPause);
}

TEST(InputScript, EmptyScriptHoldsNothing) {
    // The vector starts with a step in it, so the checks below show that the parser clears it
    // rather than appending.
    std::vector<InputStep> steps{{5, 1}};
    std::string error;
    EXPECT_TRUE(ParseInputScript("", steps, error));
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(ParseInputScript("# only a comment\n\n   \n", steps, error));
    EXPECT_TRUE(steps.empty());
}

TEST(InputScript, BadLinesNameTheLineAndTheFault) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Button names are case-sensitive and have no Btn prefix. A '-' means no buttons only when it
    // stands alone, so '-+Shot' is refused. A count past 64 bits is still reported as too large,
    // not as malformed.
    const Case cases[] = {
        {"10 Fire", "line 1: unknown button 'Fire'"},
        {"10 Shot\n5 shot", "line 2: unknown button 'shot'"},
        {"10 BtnShot", "line 1: unknown button 'BtnShot'"},
        {"0 Shot", "line 1: frame count must be at least 1"},
        {"-3 Shot", "line 1: frame count '-3' is not a whole number"},
        {"x Shot", "line 1: frame count 'x' is not a whole number"},
        {"1.5 Shot", "line 1: frame count '1.5' is not a whole number"},
        {"1000000000000000000 Shot", "line 1: frame count '1000000000000000000' is larger than 1000000000"},
        {"99999999999999999999999999 -", "larger than 1000000000"},
        {"# c\n\n120", "line 3: missing buttons (use '-' for none)"},
        {"5 Shot+", "line 1: empty button name in 'Shot+'"},
        {"5 +Shot", "line 1: empty button name"},
        {"5 Shot++Bomb", "line 1: empty button name"},
        {"5 Shot Bomb", "line 1: expected '<frames> <buttons>'"},
        {"5 --", "line 1: unknown button '--'"},
        {"5 -+Shot", "line 1: unknown button '-'"},
    };
    for (const Case& c : cases) {
        std::vector<InputStep> steps;
        std::string error;
        EXPECT_FALSE(ParseInputScript(c.text, steps, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "script: " << c.text << "\nerror: " << error;
    }
}

TEST(InputScript, HostileTextNeverCrashesOrBalloons) {
    std::string huge(100000, '9');
    // The length of 12 is given explicitly, so the embedded NUL stays in the string.
    std::string binary("5 Sh\0ot\n\xff\xfe 3", 12);
    std::string longName = "1 " + std::string(5000, 'A');
    for (const std::string& text : {huge, binary, longName, std::string(10000, '+'), std::string(10000, '\n')}) {
        std::vector<InputStep> steps;
        std::string error;
        ParseInputScript(text, steps, error);
        // The error stays short even when the bad token is thousands of characters long.
        EXPECT_LT(error.size(), 200u);
        EXPECT_LE(steps.size(), text.size());
    }
}

TEST(InputScript, CursorPlaysStepsThenHoldsNothing) {
    std::vector<InputStep> steps = {{2, BtnShot}, {1, BtnBomb}, {3, 0}, {1, BtnUp}};
    InputCursor cursor(steps);
    std::vector<int> got;
    // The steps cover 2+1+3+1 = 7 frames, so the last two calls show the cursor holding 0 once the
    // steps run out.
    for (int i = 0; i < 9; ++i) got.push_back(cursor.Next());
    EXPECT_EQ(got, (std::vector<int>{BtnShot, BtnShot, BtnBomb, 0, 0, 0, BtnUp, 0, 0}));
}

TEST(InputScript, NamesMatchTheLogicalButtons) {
    EXPECT_EQ(ButtonByName("Pause"), BtnPause);
    EXPECT_EQ(ButtonByName("Esc"), BtnEsc);
    EXPECT_EQ(ButtonByName("Slow"), BtnSlow);
    // An empty name and '-' both map to 0, so the parser itself must tell "none" apart from an
    // empty or stray name.
    EXPECT_EQ(ButtonByName(""), 0);
    EXPECT_EQ(ButtonByName("-"), 0);
}

}  // namespace
