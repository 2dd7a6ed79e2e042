// The message window of the conversations: the window picture, the speaker's
// name and one line of text on one or two rows.
#include <cstring>
#include <string>

#include "core/Assets.h"
#include "core/Faces.h"
#include "core/TextWrap.h"
#include "game/Dialogue.h"
#include "platform/Platform.h"

LineRows SplitDialogueLine(std::string_view text) {
    // A single column over the break still fits the window's one row.
    if (TextColumns(text) <= kLineBreakColumns + 1) return {text, {}};
    const size_t cut = FitColumns(text, kLineBreakColumns);
    return {text.substr(0, cut), text.substr(cut)};
}

void ShowLine(const char* name, const char* text) {
    static ImageSlot& window = Image("graphic\\system\\message\\messagewindow.png");
    DrawImage(20, 0, GetImage(window), 1);

    const unsigned int black = GetColor(0, 0, 0);
    const unsigned int white = GetColor(255, 255, 255);
    // The heroine's label sits a little further right.
    const int nameX = std::strcmp(name, "Hiyori") == 0 ? 94 : 84;
    DrawReadingText(nameX, 358, name, black, 18);
    DrawReadingText(nameX - 2, 356, name, white, 18);

    const LineRows rows = SplitDialogueLine(text);
    const std::string first(rows.first), second(rows.second);
    DrawReadingText(58, 402, first.c_str(), black, 18);
    DrawReadingText(56, 400, first.c_str(), white, 18);
    if (!second.empty()) {
        DrawReadingText(58, 427, second.c_str(), black, 18);
        DrawReadingText(56, 425, second.c_str(), white, 18);
    }
}
