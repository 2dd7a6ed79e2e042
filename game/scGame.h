// One run of the game: the run record, the seven pools and the frame order.
#pragma once

#include "core/Scene.h"
#include "run/GameState.h"

// The scene of a run. Its record (GameState) is what objects see through
// CurrentGame; the scene adds the frame order and the screens over it.
class scGame : public Scene, public GameState {
public:
    scGame();
    ~scGame() override;
    // One frame: StepLogic, then DrawStep when the field moved.
    void Update() override;

    // The logic of a frame: the pre-step, the stage script, the pools. False
    // when a pre-step screen (pause, end of run, replay end, dialogue) took
    // the frame; it has drawn what it shows itself.
    bool StepLogic();
    // The frame of a moved field: backdrop, pools, HUD, present. Part of the
    // game, not only of the picture: some Draws draw Random, create effects
    // or publish the HUD values the state hash reads.
    void DrawStep();

    // Backdrop, fog, every pool and the HUD. Sub-screens draw over it.
    void DrawField();

    // ---- Pre-step operations (each sub-screen clears, draws and presents) --
    void PauseFrame();          // pause screen
    void GameOverFrame();       // modes 2 and 9
    void ClearFrame();          // modes 3 and 10
    void ReplaySaveFrame();     // modes 5 and 6
    void RetryMenuFrame();      // modes 7 and 8
    void DialogueFrame();       // mode < 0
    void RecordFrame();         // live frame: log input, draw and apply a seed
    bool PlaybackFrame();       // replay frame: true when the playback ended
    bool WatchFrame();          // replay frame: true when paused or a jump was asked for
    void SaveReplay(int slot);
    // Stage timeline for the current stageFrame.
    void RunStage1();
    void RunStage2();

private:
    // Replay, pause, end-of-run screens and dialogue. True when the frame was
    // handled there (drawn and presented, or deliberately not drawn).
    bool PreStep();
    void DrawBackdrop();
    void DrawFog();
};

// Creates the game scene of a run for state SceneGame (stage 1) or
// SceneGameStage2 (stage 2, with its power and score adjustments) and makes it
// CurrentGame.
scGame* StartRun(int state);
