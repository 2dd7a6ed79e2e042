#include "game/scGame.h"

#include <algorithm>
#include <cmath>

#include "core/Assets.h"
#include "core/Input.h"
#include "core/SideSettings.h"
#include "effects/Effects.h"
#include "game/FieldBackdrop.h"
#include "game/Hud.h"
#include "platform/Platform.h"
#include "platform/ReducedLayer.h"
#include "player/CMyShip.h"
#include "run/AttackNote.h"
#include "run/FieldLayers.h"
#include "run/Pools.h"

scGame::scGame() {
    seedLog.clear();
    inputLog.clear();
    stageFrame = 0;
    CreateRunPools();
    ship = new CMyShip(0, 400, 4);
    shakeX = shakeY = 0;
    score = 0;
    grazeCount = 0;
    bossPhaseId = 0;
    stage = 1;
    TimelineResumeFrame = 0;
    SlowTimeCounter = 0;
    fogLevel = 0;
    BombUsedFlag = MissFlag = 0;
    gearTurnA = gearTurnB = 0;
    scoreRate = 0;
    lastScore = 0;
    drawCount = 0;
    mode = ModePlay;
    menuCursor = 0;
    replayFrame = -1;
    pauseCount = 0;
    pauseCursor = 0;
    stage2Start = 0;
    LastAttackNote = {};
}

scGame* StartRun(int state) {
    auto* game = new scGame();
    CurrentGame = game;
    if (state == SceneGameStage2) {
        game->stage = 2;
        game->stage2Start = 1;
        game->ship->power = 400.0;
        game->score = 1;
    }
    return game;
}

scGame::~scGame() {
    // Nothing may reach a run that is gone.
    if (CurrentGame == this) CurrentGame = nullptr;
    // The ending's wind belongs to this run alone.
    StopAmbience();
    seedLog = {};
    inputLog = {};
    // The live objects go with their pools: no destructor runs, so the end of
    // a run drops no items and starts no effects.
    DestroyRunPools();
    ship = nullptr;
}

void scGame::Update() {
    if (StepLogic()) DrawStep();
}

bool scGame::StepLogic() {
    stageFrame += 1;
    if (PreStep()) return false;

    // The stage-1 script may switch to stage 2 with stageFrame 0; the stage-2
    // script then runs in the same frame and sees frame 0.
    if (stage == 1 && TimelineResumeFrame == 0) RunStage1();
    if (stage == 2 && TimelineResumeFrame == 0) RunStage2();

    // The order decides who sees whom: collisions are tested inside Move.
    UpdateAll(ShipPool);
    UpdateAll(ShotPool);
    UpdateAll(BulletPool);
    UpdateAll(EnemyPool);
    UpdateAll(BossPool);
    UpdateAll(EffectPool);
    UpdateAll(ItemPool);
    return true;
}

void scGame::DrawStep() {
    ClearScreen();
    DrawField();
    SetBlendMode(BlendNone, 255);
    fps.Draw(616, 468);
    PresentFrame();
}

bool scGame::PreStep() {
    // A boss publishes its bar and timer again while it draws.
    bossHpMax = bossHp = -1;
    bossTimeLeft = bossTimeLimit = -1;

    if (PlaybackSlot != 0) {
        if (WatchFrame()) return true;
        if (PlaybackFrame()) return true;
    } else {
        switch (mode) {
            case ModeGameOver:
            case ModeGameOverAgain:
                GameOverFrame();
                return true;
            case ModeClear:
            case ModeClearAgain:
                ClearFrame();
                return true;
            case ModeSaveAfterGameOver:
            case ModeSaveAfterClear:
                ReplaySaveFrame();
                return true;
            case ModeRetryMenu:
            case ModeRetryMenuAfterSave:
                RetryMenuFrame();
                return true;
            default:
                if (pauseCount != 0) {
                    PauseFrame();
                    return true;
                }
                if (Pressed(BtnPause)) {
                    // Not recorded and not counted; the pause screen draws from
                    // the next frame on.
                    PlaySe(SeSelect);
                    stageFrame -= 1;
                    pauseCount = 1;
                    return true;
                }
                RecordFrame();
                break;
        }
    }

    if (mode < 0) {
        DialogueFrame();
        return true;
    }
    return false;
}

void scGame::DrawField() {
    drawCount += 1;
    SetBlendMode(BlendNone, 255);
    if (fogLevel != 255) DrawBackdrop();
    if (fogLevel != 0) DrawFog();
    SetBlendMode(BlendNone, 255);
    SetDrawBrightness(255, 255, 255);

    // Without the shake the field is drawn still; the offsets themselves are
    // game state and are put back untouched.
    const float keptShakeX = shakeX, keptShakeY = shakeY;
    if (!Comfort.shake) shakeX = shakeY = 0;
    DrawAll(BossPool);
    DrawAll(ShipPool);
    DrawAll(ShotPool);
    DrawAll(EnemyPool);
    DrawAll(ItemPool);
    SetDrawLayer(LayerBullets);
    DrawAll(BulletPool);
    SetDrawLayer(LayerEffects);
    DrawAll(EffectPool);
    FlushDrawLayers();
    shakeX = keptShakeX;
    shakeY = keptShakeY;

    DrawHud(*this);
}

void scGame::DrawBackdrop() {
    static ImageSlot& back = Image("graphic\\system\\game\\Back1.png");
    int b = (255 - fogLevel) * 160 / 255;
    // Dimmed for comfort: drawing only, the petals below are game state.
    const int lit = b * (100 - Comfort.dimPercent) / 100;
    SetDrawBrightness(lit, lit, lit);
    int s = (3 * drawCount) % 480;
    DrawImage(20, s - 480, GetImage(back), 0);
    DrawImage(20, s, GetImage(back), 0);
    DrawBackdropLayers(*this, lit);
    SetBlendMode(BlendNone, 255);
    SetDrawBrightness(lit, lit, lit);

    // Petals drift over the frozen field of the end-of-run screens.
    if (mode > 0 && (stageFrame % 70 == 0 || stageFrame % 83 == 0 || stageFrame % 40 == 0) &&
        EffectPool->NumFreeTask > 0) {
        int sign = Random(1) == 0 ? 1 : -1;
        int dx = Random(100);
        int dy = Random(30);
        new CBackEffect(0, sign * (100 + dx), -dy);
    }
}

namespace {
// The least total opacity of the fog layers before the still veil shows.
constexpr int kFogFloor = 150;
}  // namespace

void scGame::DrawFog() {
    struct FogLayer {
        const char* path;
        float amplitude, rate, phase, offset;   // A = amplitude x cos(d / rate + phase) + offset
        bool sine;
        int shift, period;
    };
    static const FogLayer layers[6] = {
        {"graphic\\system\\game\\Fog1.png", 120, 80, 0, 0, false, 100, 120},
        {"graphic\\system\\game\\Fog2.png", 80, 50, 4, 0, false, 60, 90},
        {"graphic\\system\\game\\Fog3.png", 90, 85, 3, 0, false, 90, 75},
        {"graphic\\system\\game\\Fog4.png", 120, 70, 2, 80, false, 10, 100},
        {"graphic\\system\\game\\Fog5.png", 60, 100, 1, 30, true, 40, 80},
        {"graphic\\system\\game\\Fog6.png", 120, 75, 0, 0, false, 20, 50},
    };
    static ImageSlot* images[6] = {&Image(layers[0].path), &Image(layers[1].path), &Image(layers[2].path),
                                   &Image(layers[3].path), &Image(layers[4].path), &Image(layers[5].path)};

    SetDrawBrightness(160, 160, 160);
    // Soft layers over the whole field: mixed at half the resolution.
    BeginReducedLayer(20, 0, 420, 480);
    float d = static_cast<float>(drawCount);
    int alphas[6];
    int total = 0;
    for (int i = 0; i < 6; ++i) {
        const FogLayer& l = layers[i];
        float arg = d / l.rate + l.phase;
        float wave = l.sine ? std::sin(arg) : std::cos(arg);
        float a = l.amplitude * wave + l.offset;
        alphas[i] = static_cast<int>(a * fogLevel / 255);
        total += std::clamp(alphas[i], 0, 255);
    }
    // When the waves of all six layers are low at once the thick fog would
    // leave the field pitch black: a still veil keeps it lit.
    const int floor = std::max(0, kFogFloor - total) * fogLevel / 255;
    if (floor > 0) {
        SetBlendMode(BlendAlpha, floor);
        DrawImage(20, 0, GetImage(*images[3]), 1);
    }
    for (int i = 0; i < 6; ++i) {
        const FogLayer& l = layers[i];
        SetBlendMode(BlendAlpha, alphas[i]);
        int p = static_cast<int>(static_cast<double>((drawCount + l.shift) % l.period) / l.period * 480);
        int img = GetImage(*images[i]);
        DrawImage(20, p, img, 1);
        DrawImage(20, p - 480, img, 1);
    }
    EndReducedLayer();
}
