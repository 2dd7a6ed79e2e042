#include "front/scScenario.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/Faces.h"
#include "core/Input.h"
#include "core/Save.h"
#include "core/ScreenHelpers.h"
#include "core/Settings.h"
#include "core/TextWrap.h"
#include "platform/Platform.h"

namespace {
const std::vector<std::string>& StoryLines() {
    static const std::vector<std::string> lines = WrapStoryText(StoryText);
    return lines;
}

ImageSlot& MainPicture() {
    static ImageSlot& slot = Image("graphic\\system\\Scenario\\MainPicture.png");
    return slot;
}

constexpr int kSkipButtons = BtnShot | BtnBomb | BtnA | BtnS | BtnSlow | BtnSpace | BtnEsc;
}  // namespace

int StoryCharColumns(unsigned char leadByte) { return CharColumns(leadByte); }

std::vector<std::string> WrapStoryText(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    int cols = 0;
    auto finish = [&] {
        lines.push_back(line);
        line.clear();
        cols = 0;
    };
    size_t p = 0;
    while (p < text.size()) {
        if (text.compare(p, 2, "/n") == 0) {
            finish();
            p += 2;
            continue;
        }
        const unsigned char lead = static_cast<unsigned char>(text[p]);
        const size_t len = std::min(Utf8CharLength(lead), text.size() - p);
        const int w = StoryCharColumns(lead);
        if (cols + w > StoryLineColumns) {   // a wide character at column 35
            finish();
            continue;
        }
        line.append(text.substr(p, len));
        cols += w;
        p += len;
        // A full line ends at once, as the marker would: a marker right after
        // it then makes an empty line.
        if (cols == StoryLineColumns) finish();
    }
    lines.push_back(line);
    return lines;
}

scScenario::scScenario() { PlayBgm(BgmScenario); }

int scScenario::DrawStoryText(int y0) {
    const auto& lines = StoryLines();
    const unsigned int black = GetColor(0, 0, 0);
    const unsigned int white = GetColor(255, 255, 255);
    int y = y0;
    // The last entry is the remainder after the last finished line.
    for (size_t n = 0; n < lines.size(); ++n) {
        y = y0 + 60 * static_cast<int>(n);
        if (lines[n].empty()) continue;
        DrawReadingText(48, y + 2, lines[n].c_str(), black, 28);
        DrawReadingText(46, y, lines[n].c_str(), white, 28);
    }
    return y < 0 ? -1 : 0;
}

void scScenario::StartClosingFade() {
    // A skip on the very first frame would give -1, which the next frame's
    // count would step over to 0 and lose: it needs at least one frame left.
    fade = -std::max(2, std::min(storyFrames, 50));
}

void scScenario::Update() {
    storyFrames += 1;
    fade += 1;
    if (fade == -1) {
        NextScene = SceneTitle;
        StorySeen = 1;
        WriteSave();
        Finished = true;
    }
    // Held counts for the three the hint names, so a key still held from
    // skipping the logo carries on through the story.
    if (StorySeen == 1 && (AnyPressed(kSkipButtons) || Held(BtnA | BtnS | BtnSpace)) && fade >= 0) {
        PlaySe(SeSelect);
        StartClosingFade();
    }

    ClearScreen();
    SetBlendMode(BlendNone, 255);
    if (storyFrames >= 0 && storyFrames <= 29) SetBlendMode(BlendAlpha, storyFrames * 255 / 30);
    else if (fade < 0) SetBlendMode(BlendAlpha, -fade * 255 / 50);
    DrawImage(0, 0, GetImage(MainPicture()), 1);
    if (DrawStoryText(580 - storyFrames) < 0 && fade >= 0) StartClosingFade();
    if (StorySeen == 1) {
        DrawReadingText(23, 451, "hold A, S or Space to skip", GetColor(0, 0, 0), 18);
        DrawReadingText(22, 450, "hold A, S or Space to skip", GetColor(255, 255, 255), 18);
    }

    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();
}
