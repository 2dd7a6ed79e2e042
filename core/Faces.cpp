#include "core/Faces.h"

#include <map>

#include "platform/Platform.h"

namespace {
constexpr const char* kReadingFace = "font\\Lato-Medium.ttf";

// One handle per size, opened on first use and kept: handles are cheap and
// their rendered strings are cached by the platform.
int ReadingFont(int size) {
    static std::map<int, int> handles;
    auto it = handles.find(size);
    if (it == handles.end()) it = handles.emplace(size, CreateFontHandle(kReadingFace, size, 0)).first;
    return it->second;
}
}  // namespace

void DrawTextGround(int x1, int y1, int x2, int y2) {
    SetBlendMode(BlendAlpha, 210);
    DrawBox(x1, y1, x2, y2, GetColor(12, 16, 30), 1);
    SetBlendMode(BlendNone, 255);
}

void DrawReadingText(int x, int y, const char* text, unsigned int colour, int size) {
    const int font = ReadingFont(size);
    if (font > 0) {
        DrawTextWithFont(x, y, text, colour, font);
        return;
    }
    SetFontSize(size);
    DrawText(x, y, text, colour);
}
