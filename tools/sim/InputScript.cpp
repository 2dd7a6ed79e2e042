/*
 * Reads input-script text into steps and plays them back frame by frame. ParseInputScript splits
 * the text into lines, strips comments and blanks, and hands the two fields of each line to
 * ParseCount and ParseButtons. ParseButtons looks each '+'-joined name up through ButtonByName.
 * InputCursor then walks the resulting steps, returning one button word per call. The cursor keeps
 * a reference to the step vector, so that vector must outlive it.
 */
#include "tools/sim/InputScript.h"

#include "core/Input.h"

namespace {
struct NamedButton {
    const char* name;
    int bit;
};
// Names match case-sensitively. ButtonByName uses 0 to mean unknown, so every bit here must be
// nonzero.
constexpr NamedButton kButtons[] = {
    {"Down", BtnDown}, {"Left", BtnLeft}, {"Right", BtnRight}, {"Up", BtnUp},   {"Shot", BtnShot},
    {"Bomb", BtnBomb}, {"C", BtnC},       {"A", BtnA},         {"S", BtnS},     {"D", BtnD},
    {"Slow", BtnSlow}, {"Space", BtnSpace}, {"Esc", BtnEsc},   {"Pause", BtnPause},
};

// Newline is left out because lines are already split on it. A trailing '\r' from CRLF text is
// trimmed as space.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Quotes a piece of a hostile line for an error message, shortened.
std::string Quote(std::string_view s) {
    std::string out = "'";
    // At most 40 characters are kept, with unprintable bytes shown as '?'. A 45-character token
    // prints its first 40 and then "...".
    for (char c : s.substr(0, 40)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (s.size() > 40) out += "...";
    return out + "'";
}

// Accepts digits only, with no sign. The bound is checked after every digit, so the value never
// grows past ten times kMaxStepFrames plus 9 before it is refused. "007" gives 7, while "0" is
// refused.
bool ParseCount(std::string_view token, int64_t& count, std::string& why) {
    if (token.empty()) {
        why = "missing frame count";
        return false;
    }
    int64_t v = 0;
    for (char c : token) {
        if (c < '0' || c > '9') {
            why = "frame count " + Quote(token) + " is not a whole number";
            return false;
        }
        v = v * 10 + (c - '0');
        if (v > kMaxStepFrames) {
            why = "frame count " + Quote(token) + " is larger than " + std::to_string(kMaxStepFrames);
            return false;
        }
    }
    if (v == 0) {
        why = "frame count must be at least 1";
        return false;
    }
    count = v;
    return true;
}

bool ParseButtons(std::string_view token, int& buttons, std::string& why) {
    buttons = 0;
    // A lone "-" is the only way to hold nothing. Inside a combination, as in "Shot+-", it is an
    // unknown name.
    if (token == "-") return true;
    if (token.empty()) {
        why = "missing buttons (use '-' for none)";
        return false;
    }
    std::string_view rest = token;
    while (true) {
        size_t plus = rest.find('+');
        std::string_view name = rest.substr(0, plus);
        int bit = ButtonByName(name);
        if (bit == 0) {
            // "Right+" or "+Shot" yields an empty name here. A repeated name such as "Shot+Shot"
            // just ORs the same bit twice.
            why = name.empty() ? "empty button name in " + Quote(token) : "unknown button " + Quote(name);
            return false;
        }
        buttons |= bit;
        if (plus == std::string_view::npos) return true;
        rest.remove_prefix(plus + 1);
    }
}
}  // namespace

int ButtonByName(std::string_view name) {
    for (const NamedButton& b : kButtons)
        if (name == b.name) return b.bit;
    return 0;
}

// lineNo counts every line, blank and comment lines included, so errors name the line as it stands
// in the file. "  30 Right+Shot # dash" becomes count "30" and buttons "Right+Shot". A bare "30"
// fails with missing buttons.
bool ParseInputScript(std::string_view text, std::vector<InputStep>& steps, std::string& error) {
    steps.clear();
    int64_t lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        ++lineNo;
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // This may step one past the end. Text ending in '\n' therefore adds no extra empty line.
        pos = end + 1;

        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;
        size_t gap = 0;
        while (gap < line.size() && !IsSpace(line[gap])) ++gap;
        std::string_view countToken = line.substr(0, gap);
        std::string_view rest = Trim(line.substr(gap));
        // Any space left inside the second field means a third field, which is refused.
        for (char c : rest) {
            if (IsSpace(c)) {
                error = "line " + std::to_string(lineNo) + ": expected '<frames> <buttons>', got " + Quote(line);
                return false;
            }
        }
        InputStep step{};
        std::string why;
        if (!ParseCount(countToken, step.frames, why) || !ParseButtons(rest, step.buttons, why)) {
            error = "line " + std::to_string(lineNo) + ": " + why;
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

// used_ counts the frames already given from the current step. Steps {2, A} and {1, B} give A, A,
// B, then 0 on every later call.
int InputCursor::Next() {
    while (index_ < steps_.size() && used_ >= steps_[index_].frames) {
        ++index_;
        used_ = 0;
    }
    if (index_ >= steps_.size()) return 0;
    ++used_;
    return steps_[index_].buttons;
}
