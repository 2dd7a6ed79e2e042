/*
 * Each image path maps to one slot, kept in a deque and found through a map. Register marks a slot
 * as named by the tables and zeroes its handle, so GetImage loads it again on the next draw.
 * LoadImages loads nine sheets and registers the full path list, and SwitchScreenMode changes the
 * mode and then calls it. Every file load adds to LoadCounter, and messages are pumped on
 * multiples of 20. Each sound effect owns ten duplicate voices that are used in turn and sounds at
 * most once until ClearSePlayed, while one music track loops at a time and the dawn ambience fades
 * in and out.
 */
#include "core/Assets.h"

#include <deque>
#include <map>

#include "core/Settings.h"
#include "platform/Platform.h"

namespace {
std::deque<ImageSlot>& Slots() {
    static std::deque<ImageSlot> slots;   // deque: references stay valid
    return slots;
}
// Keys are full paths and values point into Slots. FindOrAdd checks the map first, so a path never
// gets two slots.
std::map<std::string, ImageSlot*>& Index() {
    static std::map<std::string, ImageSlot*> index;
    return index;
}
std::vector<std::string>& Registered() {
    static std::vector<std::string> paths;
    return paths;
}

// Image and Register both come here, so a drawing site and the tables share the same slot for the
// same path.
ImageSlot& FindOrAdd(const std::string& path) {
    auto it = Index().find(path);
    if (it != Index().end()) return *it->second;
    Slots().push_back(ImageSlot{0, path, false});
    ImageSlot* s = &Slots().back();
    Index().emplace(path, s);
    return *s;
}

// The handle is zeroed even on a repeat, which is what makes a second LoadImages reload every
// picture. The path joins the registered list only the first time, so repeat calls add no
// duplicates and keep the first order.
void Register(const std::string& dir, std::initializer_list<const char*> files) {
    for (const char* f : files) {
        std::string path = dir + f;
        ImageSlot& s = FindOrAdd(path);
        s.handle = 0;
        if (!s.registered) {
            s.registered = true;
            Registered().push_back(path);
        }
    }
}

// "name1.png" .. "nameN.png" with an optional separator before the number.
void RegisterRange(const std::string& dir, const std::string& stem, int from, int to, const std::string& tail = ".png") {
    // Both ends are included. Example: stem "bulletB1-" with 1 to 3 registers bulletB1-1.png,
    // bulletB1-2.png and bulletB1-3.png.
    for (int i = from; i <= to; ++i) {
        std::string f = stem + std::to_string(i) + tail;
        Register(dir, {f.c_str()});
    }
}

// Keeps the window answering during a long load; the loading scene reads the
// quit request when the load is done.
void PumpOnMultipleOf20() {
    // This pumps only when the count lands exactly on a multiple of 20. Example: a sheet of 10
    // taking the count from 15 to 25 pumps nothing.
    if (LoadCounter % 20 == 0) PumpMessages();
}
}  // namespace

// An unknown path gets an unregistered slot, which UnregisteredImageLookups later reports.
ImageSlot& Image(const char* path) { return FindOrAdd(path); }

// Any nonzero result, -1 included, stops GetImage from calling this again for the slot.
int LoadSlotImage(ImageSlot& slot) {
    slot.handle = LoadImage(slot.path.c_str());
    return slot.handle;
}

const std::vector<std::string>& RegisteredImagePaths() { return Registered(); }

std::vector<std::string> UnregisteredImageLookups() {
    std::vector<std::string> out;
    for (const ImageSlot& s : Slots())
        if (!s.registered) out.push_back(s.path);
    return out;
}

int DigitImages[10];
int BossDigitImages[10];
int ScoreNumberImages[16];
int SmallScoreNumberImages[16];
int DifficultyImages[4];
int SmallDifficultyImages[4];
int GameOverImages[8];
int GameClearImages[9];
int StageNameImages[7];
int PresentedByImages[12];

// Fields in order are path, cell count, columns, rows, cell width, cell height and the array that
// receives the handles. Example: ScoreNumber is 16 cells in 16 columns of one row, each 30 by 42.
const SheetSpec Sheets[10] = {
    {"graphic\\number.png", 10, 12, 1, 12, 18, DigitImages},
    {"graphic\\boss\\number2.png", 10, 12, 1, 12, 18, BossDigitImages},
    {"graphic\\system\\Score\\ScoreNumber.png", 16, 16, 1, 30, 42, ScoreNumberImages},
    {"graphic\\system\\Score\\sScoreNumber.png", 16, 16, 1, 20, 28, SmallScoreNumberImages},
    {"graphic\\system\\Score\\difficulty.png", 4, 1, 4, 100, 40, DifficultyImages},
    {"graphic\\system\\Score\\sdifficulty.png", 4, 1, 4, 50, 20, SmallDifficultyImages},
    {"graphic\\system\\GameEnd\\GameOver.png", 8, 8, 1, 64, 101, GameOverImages},
    {"graphic\\system\\GameEnd\\GameClear.png", 9, 9, 1, 64, 114, GameClearImages},
    {"graphic\\system\\game\\StageName.png", 7, 1, 7, 96, 22, StageNameImages},
    {"graphic\\system\\load\\PresentedBy.png", 12, 12, 1, 19, 35, PresentedByImages},
};

void LoadSheet(const SheetSpec& s) {
    LoadDividedImage(s.path, s.count, s.columns, s.rows, s.cellW, s.cellH, s.handles);
    // The counter goes up by the whole sheet's cell count, not by one.
    LoadCounter += s.count;
    PumpOnMultipleOf20();
}

bool ShownFullScreen = false;

bool SwitchScreenMode(bool fullScreen) {
    // The flag is set before the switch, so it holds even when the load below is cut short.
    ShownFullScreen = fullScreen;
    if (fullScreen) {
        SetScreenMode(640, 480, 32, 60);
        SetWindowedMode(false);
        SetFilterMode(1);
    } else {
        SetWindowedMode(true);
        SetFilterMode(0);
    }
    // The draw target is set again before reloading. The reload goes through Register zeroing
    // every handle and the sheets loading anew.
    SetDrawTarget(kBackBuffer);
    LoadImages();
    return !QuitRequested();
}

void RegisterLogoImages() { Register("graphic\\system\\load\\", {"Logo.png", "back.png"}); }

void LoadImages() {
    // Indices 0 to 8.
    for (int i = 0; i < 9; ++i) LoadSheet(Sheets[i]);

    Register("graphic\\system\\gear\\",
             {"basegear.png", "gear300.png", "gear250.png", "gear220.png", "gear200.png", "gear180.png",
              "gear180_3.png", "gear150.png", "gear120.png", "gear40.png", "FireGear320_1.png",
              "FireGear320_2.png", "FireGear320_3.png"});
    Register("graphic\\system\\title\\",
             {"sprite.png", "spriteboard.png", "star.png", "system_cursor_h_1.png", "system_cursor_h_2.png",
              "back.png", "title.png", "back_glow1.png", "back_glow2.png"});
    const std::string sys = "graphic\\system\\";
    Register(sys, {"Config\\ConfigBase.png", "Config\\ConfigBase_1.png", "Config\\ConfigBase_2.png",
                   "Config\\LeftCursor.png", "Config\\RightCursor.png", "Config\\Sprite.png",
                   "Config\\BackSprite.png", "Score\\Sprite.png", "Replay\\Sprite.png",
                   "Replay\\NumberSprite.png"});
    RegisterRange(sys, "GameEnd\\ReplaySprite", 1, 5);
    Register(sys, {"difficulty\\difficulty.png", "message\\messagewindow.png", "pause\\sprite.png",
                   "config\\EscSprite.png", "Scenario\\MainPicture.png"});
    const std::string game = "graphic\\system\\game\\";
    Register(game, {"Bank_l.png", "Bank_r_1.png", "Bank_r_2.png", "BombIcon.png", "LifeIcon.png", "Back1.png"});
    RegisterRange(game, "Fog", 1, 6);
    Register(game, {"backeffect1.png", "sloweffect.png", "HPBar1.png", "HPBar2.png", "HPBar3.png",
                    "HPBarFrame.png"});
    Register("graphic\\chara\\", {"hiyori_c.png", "hiyori_r.png", "hiyori_l.png", "MyOption.png"});

    const std::string b = "graphic\\bullet\\";
    RegisterRange(b, "shot", 1, 3);
    RegisterRange(b, "bullet", 1, 9);
    RegisterRange(b, "sbullet", 1, 9);
    RegisterRange(b, "sbulletD", 1, 6);
    RegisterRange(b, "ssbullet", 1, 5);
    RegisterRange(b, "ssbulletA", 1, 6);
    RegisterRange(b, "ssbulletW", 1, 7);
    RegisterRange(b, "Lbullet", 1, 6);
    RegisterRange(b, "rbullet", 1, 9);
    RegisterRange(b, "rLbullet", 1, 7);
    Register(b, {"bulletA1.png", "bulletA2.png"});
    RegisterRange(b, "bulletB1-", 1, 3);
    RegisterRange(b, "bulletB2-", 1, 3);
    RegisterRange(b, "bulletB3-", 1, 3);
    RegisterRange(b, "zbullet", 1, 5);
    Register(b, {"grenade1.png", "light1.png", "grenade2.png", "grenade3.png"});
    RegisterRange(b, "bbullet", 1, 3);
    Register(b, {"sbulletA1.png", "sbulletA2.png"});

    const std::string e = "graphic\\enemy\\";
    RegisterRange(e, "enemy1_", 1, 5);
    RegisterRange(e, "enemy2_", 1, 5);
    RegisterRange(e, "enemy3_", 1, 8);
    RegisterRange(e, "enemy4_", 1, 7);
    RegisterRange(e, "enemy5_", 1, 3);
    RegisterRange(e, "eneffect", 1, 9);
    Register(e, {"item1.png", "item2.png"});

    const std::string b1 = "graphic\\boss\\boss1\\";
    RegisterRange(b1, "cat_", 1, 5);
    Register(b1, {"bombitem.png", "bombitem2.png"});
    // Five sides times three give 15 files, such as bs1backeffectrc1.png to bs1backeffectrc3.png.
    for (const char* side : {"c", "r", "l", "rc", "lc"})
        RegisterRange(b1, std::string("bs1backeffect") + side, 1, 3);

    const std::string b2 = "graphic\\boss\\boss2\\";
    Register(b2, {"boss2_1.png", "boss2_2.png"});
    RegisterRange(b2, "boss2opt_", 1, 5);
    Register(b2, {"laser_1.png", "charge1.png", "charge2.png"});
    RegisterRange(b2, "magicsquare1-", 1, 4);
    RegisterRange(b2, "magicsquare2-", 1, 4);
    RegisterRange(b2, "light", 1, 4);
    RegisterRange(b2, "bosseffect", 1, 3);
    Register(b2, {"bossback.png"});

    // The last boss wears pictures of her own; her effects stay the second boss's.
    Register("graphic\\boss\\boss3\\", {"boss3_1.png", "boss3_2.png", "magicsquare1-1.png", "magicsquare2-1.png"});

    // The first stage's drifting layers, the fields behind its fights, the
    // ending's dawn.
    RegisterRange(game, "Far", 1, 8);
    RegisterRange(game, "Wisp", 1, 6);
    Register(game, {"Dawn.png", "DawnGlow.png"});
    Register(b1, {"TabbyField.png"});
    Register(b2, {"PetraField.png"});
}

// ---- Sound ------------------------------------------------------------------

CSound MusicSlots[15];
// Slot 0 and the empty SeNames[0] are never loaded; effects run 1 to 46.
CSe SeSlots[47];

const char* const SeNames[47] = {
    "",        "cursor",  "select",  "graze",       "fire",        "shu",        "replayopen", "replayclose",
    "replaysave", "cancel", "error", "1up",         "cancel4",     "cancel5",    "close",      "crash",
    "gekiha1", "gekiha2", "gekiha3", "gekiha4",     "item",        "item2",      "kettei",     "kettei3",
    "kettei4", "laser",   "open",    "shot1",       "shot2",       "shot3",      "shot4",      "shot5",
    "pan1",    "shot6",   "shot7",   "neko1",       "neko2",       "appear",     "kyupin",     "kin1",
    "kin2",    "shot8",   "shot9",   "charge1",     "bash1",       "yubi",       "kin3",
};

CSound AmbienceSlots[2];
const char* const AmbienceFiles[2] = {"dawn.ogg", "bell.ogg"};

const char* const BgmFiles[8] = {"Boss1.ogg",  "Boss2.ogg",  "end.ogg",   "gameover.ogg",
                                 "stage1.ogg", "stage2.ogg", "title.ogg", "ScenarioBack.ogg"};

// The cursor moves before it is read, so the first call returns voices[1], and after cursor 9 it
// wraps to voices[0].
int CSe::GetHandle() {
    if (played) return -1;
    cursor = (cursor + 1) % 10;
    return voices[cursor];
}

// Clamps to 0 to 100 and scales, truncating. Example: 50 gives 127.5, stored as 127.
int Vol255(int v) {
    if (v >= 100) return 255;
    if (v <= 0) return 0;
    return static_cast<int>(static_cast<double>(v) * 255.0 / 100.0);
}

namespace {
// Every sound counts one toward the pump cadence.
int CountedLoadSound(const std::string& path) {
    ++LoadCounter;
    PumpOnMultipleOf20();
    return LoadSound(path.c_str(), 1);
}
}  // namespace

void LoadSoundEffects() {
    for (int n = 1; n <= 46; ++n) {
        int h = CountedLoadSound(std::string("sound\\SE\\") + SeNames[n] + ".ogg");
        SeSlots[n].SetHandle(h);
        // Only the original load is counted; its ten duplicates add nothing to LoadCounter.
        for (int i = 0; i < 10; ++i) SeSlots[n].voices[i] = DuplicateSound(h, 1);
    }
    for (int a = 0; a < 2; ++a) AmbienceSlots[a].SetHandle(CountedLoadSound(std::string("sound\\AMB\\") + AmbienceFiles[a]));
}

void LoadMusic() {
    // Set once before the loop, so it applies to every track.
    SetSoundLoadMode(3);
    // Only slots 0 to 7 get a track; slots 8 to 14 keep handle 0.
    for (int t = 0; t < 8; ++t) MusicSlots[t].SetHandle(CountedLoadSound(std::string("sound\\BGM\\") + BgmFiles[t]));
}

// Returns at once when the effect volume is 0 or below, the number is outside 1 to 46, or the
// effect already sounded. Because played is checked first, GetHandle below never returns -1 here.
void PlaySe(int n) {
    if (SeVolume <= 0) return;
    if (n < 1 || n > 46) return;
    CSe& se = SeSlots[n];
    if (se.played) return;
    int v = Vol255(SeVolume);
    SetSoundVolume(v, se.handle);
    // The volume is pushed to the original and all ten voices on every play, so a changed SeVolume
    // takes effect at once.
    for (int i = 0; i < 10; ++i) SetSoundVolume(v, se.voices[i]);
    PlaySound(se.GetHandle(), PlayOnce, 1);
    se.played = true;
}

// A track that is already playing is not restarted, so calling this every frame is harmless. A
// number outside 0 to 14 stops every track.
void PlayBgm(int n) {
    StopAmbience();
    for (int i = 0; i < 15; ++i) {
        int h = MusicSlots[i].GetHandle();
        if (i == n) {
            if (IsSoundPlaying(h) <= 0) PlaySound(h, PlayLoop, 1);
        } else if (IsSoundPlaying(h) > 0) {
            StopSound(h);
        }
    }
}

void StopAllBgm() {
    for (CSound& m : MusicSlots)
        if (IsSoundPlaying(m.GetHandle()) > 0) StopSound(m.GetHandle());
}

namespace {
constexpr int kDawnFadeInMs = 4000;    // the wind rises with the light
constexpr int kDawnFadeOutMs = 1500;
}  // namespace

void PlayAmbience(int n) {
    // Nothing plays for a number outside 0 to 1 or when the music volume is 0.
    if (n < 0 || n > 1 || BgmVolume <= 0) return;
    const int h = AmbienceSlots[n].GetHandle();
    SetSoundVolume(Vol255(BgmVolume), h);
    if (n == AmbDawn) FadeInSound(h, PlayLoop, kDawnFadeInMs);
    else PlaySound(h, PlayOnce, 1);
}

void StopAmbience() {
    // Only the dawn is faded; a bell that is still ringing is left to finish.
    const int h = AmbienceSlots[AmbDawn].GetHandle();
    if (IsSoundPlaying(h) > 0) FadeOutSound(h, kDawnFadeOutMs);
}

void ApplyBgmVolume() {
    int v = Vol255(BgmVolume);
    // Covers all 15 music slots, including the empty ones, and both ambience slots.
    for (CSound& m : MusicSlots) SetSoundVolume(v, m.GetHandle());
    for (CSound& a : AmbienceSlots) SetSoundVolume(v, a.GetHandle());
}

void ApplySeVolume() {
    int v = Vol255(SeVolume);
    for (CSe& s : SeSlots) SetSoundVolume(v, s.GetHandle());
}

// Lets every effect sound again, for example the chime that CGrenade4 plays every sixth age.
void ClearSePlayed() {
    for (CSe& s : SeSlots) s.played = false;
}
