/*
 * Defines the settings globals with their values before any load.
 */
#include "core/Settings.h"

int BgmVolume = 30;
int SeVolume = 40;
int FullScreen = 0;
int StorySeen = 0;
int LoadCounter = 0;
