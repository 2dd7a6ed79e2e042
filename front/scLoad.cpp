#include "front/scLoad.h"

#include <algorithm>

#include "core/Assets.h"
#include "core/ScreenHelpers.h"
#include "core/Settings.h"
#include "platform/Platform.h"

void (*scLoad::LoadPictures)() = &LoadImages;
void (*scLoad::LoadSounds)() = [] {
    LoadSoundEffects();
    LoadMusic();
};

namespace {
ImageSlot& BackImage() {
    static ImageSlot& slot = Image("graphic\\system\\load\\back.png");
    return slot;
}
ImageSlot& LogoImage() {
    static ImageSlot& slot = Image("graphic\\system\\load\\Logo.png");
    return slot;
}
}  // namespace

scLoad::scLoad() {
    RegisterLogoImages();
    LoadSheet(Sheets[9]);   // PresentedByImages, the only sheet the logo needs
}

uint32_t scLoad::FramesAfterLoading(int elapsedMs) {
    const long long n = static_cast<long long>(elapsedMs) * 60 / 1000;
    return 120 + static_cast<uint32_t>(std::clamp(n, 0LL, 80LL));
}

void scLoad::SetSceneFade(uint32_t c) {
    const int ci = static_cast<int>(c);
    if (ci < 30) SetBlendMode(BlendAlpha, 255 * ci / 30);
    else if (ci > 200) SetBlendMode(BlendAlpha, 255 - (ci - 200) * 255 / 50);
    else SetBlendMode(BlendNone, 255);
}

void scLoad::Update() {
    // The sounds load before the second frame is drawn: the first (nearly
    // black, the fade-in) is shown at once, and the pause after it does not
    // show.
    if (logoFrames >= 1 && !soundsLoaded) {
        soundsLoaded = true;
        LoadSounds();
        if (QuitRequested()) {   // window closed while loading
            NextScene = SceneExit;
            Finished = true;
        }
    }
    if (!skipping && StorySeen == 1 && logoFrames > 0 && AnyPressed(kHurryButtons)) {
        skipping = true;
        if (logoFrames < 119) logoFrames = 119;
    }
    const uint32_t before = logoFrames;
    logoFrames += 1;
    if (before == 249) {
        NextScene = SceneStory;
        Finished = true;
    }
    const uint32_t c = logoFrames;
    const int ci = static_cast<int>(c);

    ClearScreen();
    SetBlendMode(BlendNone, 255);
    SetSceneFade(c);
    DrawImage(0, 0, GetImage(BackImage()), 1);

    // The letters slide in from the right; letter i stops at frame 74 + i.
    for (int i = 0; i < 12; ++i) {
        const int d = i + 74 - ci;
        const double e = d > 0 ? 0.005 * d * d * d : 0.0;
        DrawImage(static_cast<int>(106 + 19 * i + e), 152, PresentedByImages[i], 1);
    }

    if (ci >= 90 && ci < 200) {
        SetBlendMode(BlendAlpha, (ci - 85) * 255 / 35);
        DrawImage(160, 196, GetImage(LogoImage()), 1);
    } else if (ci >= 200) {
        SetSceneFade(c);
        DrawImage(160, 196, GetImage(LogoImage()), 1);
    }

    if (c == 120) {
        const int start = GetTimeMs();
        LoadPictures();
        if (QuitRequested()) {   // window closed while loading
            NextScene = SceneExit;
            Finished = true;
        }
        logoFrames = FramesAfterLoading(GetTimeMs() - start);
    }
    // Skipping: the pictures are in, so the scene ends with the next frame.
    if (skipping && logoFrames >= 120 && logoFrames < 249 && !Finished) {
        logoFrames = 249;
    }

    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();
}
