/*
 * Mutes sound effects and skips presenting while the object lives, then turns presenting back on
 * and restores the saved volume; Step runs one full Update per frame.
 */
#include "game/HeadlessFrames.h"

#include "core/Assets.h"
#include "core/Settings.h"
#include "game/scGame.h"
#include "platform/Platform.h"

HeadlessFrames::HeadlessFrames() : seVolume_(SeVolume) {
    SeVolume = 0;
    SetPresentSkipped(true);
}

HeadlessFrames::~HeadlessFrames() {
    SetPresentSkipped(false);
    SeVolume = seVolume_;
}

void HeadlessFrames::Step(scGame& game) {
    game.scGame::Update();
    ClearSePlayed();
}
