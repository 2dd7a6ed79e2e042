// Process-wide settings kept in global.sav and the asset-load counter.
#pragma once

extern int BgmVolume;    // 0..100
extern int SeVolume;     // 0..100
extern int FullScreen;   // 0 windowed, otherwise full screen
extern int StorySeen;    // 1 once the story has been seen
extern int LoadCounter;  // asset loads so far; pumps messages every 20
