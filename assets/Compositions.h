// The eight pieces of the soundtrack, as note data.
#pragma once

#include "Score.h"

Song ComposeBoss1();       // Petra's first fight: a shuffle, D minor
Song ComposeBoss2();       // Petra beyond the fog: dark 7/8, C minor
Song ComposeEnding();      // the clear screen: warm, F major
Song ComposeGameOver();    // game over: a slow lament, A minor
Song ComposeStage1();      // stage 1: bright adventure, E minor / G major
Song ComposeStage2();      // stage 2: into the fog, F# minor
Song ComposeTitle();       // the title: a clockwork march, G major
Song ComposeStory();       // the story: a gentle tale, D major
