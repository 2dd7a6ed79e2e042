// Picture, music and sound-effect tables. Pictures are registered by path and
// loaded the first time they are drawn; sounds are loaded at start-up.
#pragma once

#include <string>
#include <vector>

struct ImageSlot {
    int handle = 0;          // 0 = not loaded yet; -1 = failed (not retried)
    std::string path;
    bool registered = false; // named by the asset tables (not just looked up)
};

// The slot of a picture by its full path ("graphic\\chara\\hiyori_c.png").
// Unknown paths get a slot of their own, so a drawing site may cache the
// reference in a static before the tables are registered.
ImageSlot& Image(const char* path);
// The slot's handle, loading the picture on first use. Inline: every bullet
// asks each frame.
int LoadSlotImage(ImageSlot& slot);
inline int GetImage(ImageSlot& slot) { return slot.handle != 0 ? slot.handle : LoadSlotImage(slot); }
// Every path the tables register, in registration order.
const std::vector<std::string>& RegisteredImagePaths();
// Paths looked up by drawing code that the tables do not register (typos).
std::vector<std::string> UnregisteredImageLookups();

extern int DigitImages[10];
extern int BossDigitImages[10];
extern int ScoreNumberImages[16];
extern int SmallScoreNumberImages[16];
extern int DifficultyImages[4];
extern int SmallDifficultyImages[4];
extern int GameOverImages[8];
extern int GameClearImages[9];
extern int StageNameImages[7];
extern int PresentedByImages[12];

struct SheetSpec {
    const char* path;
    int count, columns, rows, cellW, cellH;
    int* handles;
};
// The ten sheets; the last one (PresentedBy) is loaded by the logo scene.
extern const SheetSpec Sheets[10];

// Registers every picture path (handles back to 0) and loads the sheets except
// PresentedByImages. Called by the logo scene and after a screen-mode change.
void LoadImages();
// Switches between window (false) and full screen (true) as the configuration
// page does, and loads the pictures again (they do not survive the change).
// False when the window was closed while they loaded.
bool SwitchScreenMode(bool fullScreen);
// What the screen shows now: the saved choice, or this start's command-line
// choice, or the last switch.
extern bool ShownFullScreen;
// Registers the logo scene's own pictures.
void RegisterLogoImages();
// Loads one sheet with the load-counter bookkeeping.
void LoadSheet(const SheetSpec& sheet);

class CSound {
public:
    int handle = 0;
    virtual ~CSound() = default;
    virtual void Clear() { handle = 0; }
    virtual void SetHandle(int h) { handle = h; }
    virtual int GetHandle() { return handle; }
};

class CSe : public CSound {
public:
    int cursor = 0;
    bool played = false;
    int voices[10] = {};
    void Clear() override { handle = 0; cursor = 0; played = false; }
    // -1 when the effect already sounded this frame, else the next voice.
    int GetHandle() override;
};

extern CSound MusicSlots[15];
extern CSe SeSlots[47];

enum SoundEffect : int {
    SeCursor = 1, SeSelect, SeGraze, SeFire, SeShu, SeReplayOpen, SeReplayClose, SeReplaySave,
    SeCancel, SeError, Se1Up, SeCancel4, SeCancel5, SeClose, SeCrash, SeGekiha1, SeGekiha2,
    SeGekiha3, SeGekiha4, SeItem, SeItem2, SeKettei, SeKettei3, SeKettei4, SeLaser, SeOpen,
    SeShot1, SeShot2, SeShot3, SeShot4, SeShot5, SePan1, SeShot6, SeShot7, SeNeko1, SeNeko2,
    SeAppear, SeKyupin, SeKin1, SeKin2, SeShot8, SeShot9, SeCharge1, SeBash1, SeYubi, SeKin3,
};
extern const char* const SeNames[47];      // index 1..46
extern const char* const BgmFiles[8];

enum MusicTrack : int {
    BgmBoss1 = 0, BgmBoss2 = 1, BgmEnd = 2, BgmGameOver = 3,
    BgmStage1 = 4, BgmStage2 = 5, BgmTitle = 6, BgmScenario = 7,
};

// Scene sound that is not a track: the ending's dawn (wind and distant
// bells, looping under the light) and the morning bell on its last lines.
// Loaded with the effects, played at the music volume, never recorded.
enum Ambience : int { AmbDawn = 0, AmbBell = 1 };
extern CSound AmbienceSlots[2];
extern const char* const AmbienceFiles[2];

int Vol255(int v);
void LoadSoundEffects();
void LoadMusic();
void PlaySe(int n);
// Starting a track also sends any ambience away.
void PlayBgm(int n);
void StopAllBgm();
// AmbDawn fades in and loops until StopAmbience; AmbBell rings once.
void PlayAmbience(int n);
// The dawn fades out (nothing when it is not playing).
void StopAmbience();
void ApplyBgmVolume();
void ApplySeVolume();
void ClearSePlayed();
