#include "core/Faces.h"

#include <map>
#include <utility>

#include "platform/Platform.h"
#include "platform/TextMetrics.h"

namespace {
constexpr const char* kReadingFace = "font\\Lato-Medium.ttf";
constexpr const char* kHeadingFace = "font\\LinLibertine_RB.otf";

// One handle per face and size, opened on first use and kept: handles are
// cheap and their rendered strings are cached by the platform.
int FaceFont(const char* face, int size) {
    static std::map<std::pair<const char*, int>, int> handles;
    const auto key = std::make_pair(face, size);
    auto it = handles.find(key);
    if (it == handles.end()) it = handles.emplace(key, CreateFontHandle(face, size, 0)).first;
    return it->second;
}

void DrawFaceText(const char* face, int x, int y, const char* text, unsigned int colour, int size,
                  unsigned int edgeColour) {
    const int font = FaceFont(face, size);
    if (font > 0) {
        DrawTextWithFont(x, y, text, colour, font, edgeColour);
        return;
    }
    SetFontSize(size);
    DrawText(x, y, text, colour, edgeColour);
}
}  // namespace

void DrawTextGround(int x1, int y1, int x2, int y2) {
    // Nearly opaque: the title's menu and gears behind would read through the text.
    SetBlendMode(BlendAlpha, 242);
    DrawBox(x1, y1, x2, y2, GetColor(12, 16, 30), 1);
    SetBlendMode(BlendNone, 255);
    DrawBox(x1, y1, x2, y2, GetColor(150, 120, 70), 0);
}

void DrawReadingText(int x, int y, const char* text, unsigned int colour, int size) {
    DrawFaceText(kReadingFace, x, y, text, colour, size, 0);
}

void DrawHeadingText(int x, int y, const char* text, unsigned int colour, int size, unsigned int edgeColour) {
    DrawFaceText(kHeadingFace, x, y, text, colour, size, edgeColour);
}

int ReadingTextWidth(const char* text, int size) { return GetTextWidthWithFont(text, FaceFont(kReadingFace, size)); }

int HeadingTextWidth(const char* text, int size) { return GetTextWidthWithFont(text, FaceFont(kHeadingFace, size)); }
