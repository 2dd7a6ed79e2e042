// The window's scene loop with its frame pacing, the scene factory and the
// whole program. The scene base is core/Scene.h.
#pragma once

#include "core/Scene.h"

// Runs the scene until it sets Finished.
void RunScene(Scene& scene);
// Creates the scene for a state number (nullptr: the state ends the program).
// May change NextScene (state 6 becomes 3).
Scene* CreateScene(int state);
// The scene loop, from the logo to the end of the program.
void RunSceneLoop();
// The whole program: start-up, scene loop, shutdown. Returns the exit code.
int RunProgram();
// -1: the saved screen mode; 0 windowed, 1 full screen for this start only.
extern int ScreenChoice;
