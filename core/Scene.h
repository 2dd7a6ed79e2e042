// The scene base: what every scene derives from, the choice of the next
// scene and the one frame step. The window's loop, the scene factory and the
// start-up are in app/SceneLoop.h.
#pragma once

#include <cstdint>
#include <functional>

enum SceneNumber : int {
    SceneExit = -1,
    SceneLogo = 0,
    SceneStory = 1,
    SceneTitle = 2,
    SceneGame = 3,
    SceneGameStage2 = 4,
    SceneGameFromTitle = 6,
    ScenePractice = 7,   // a practice fight (game/Practice.h)
    SceneStaffRoll = 8,  // after a cleared run, on the way to the title
};

extern int NextScene;

class FPS {
public:
    int64_t remaining = 0;
    int64_t last = 0;
    int phase = 0;
    int64_t carry = 0;
    int font = 0;
    int64_t windowStart = 0;
    float measured = 0;
    int framesInWindow = 0;
    char text[80] = {};

    virtual ~FPS() = default;
    // Sleeps so that frames follow a 17, 17, 16 ms cycle.
    void Wait();
    virtual void Draw(int x, int y);
};

class Scene {
public:
    FPS fps;
    bool Finished = false;

    Scene();
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual void Update() = 0;
};

// One frame as the scene runner plays it, without the pacing: window messages,
// input, Update, then the sound effects' played-this-frame marks cleared.
// `afterUpdate` (if any) runs between Update and the clearing, when the marks
// still tell what sounded. False when the window asked to quit: the scene is
// then finished, NextScene is SceneExit and Update did not run. The runner,
// velmora-sim and the test drivers all step frames with it. `beforeUpdate`
// (if any) runs after the messages; when it returns false Update is skipped
// (the window's own keys may have finished the scene).
bool StepFrame(Scene& scene, const std::function<void()>& afterUpdate = {},
               const std::function<bool()>& beforeUpdate = {});
// One frame of the runner's bookkeeping after Update (the frame-rate window).
void CountFrame(Scene& scene);
