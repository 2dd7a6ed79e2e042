// Settings global.sav has no room for, in a small text file of our own beside
// it ("velmora.cfg"): the picture scaling, the comfort options, the whole key
// and pad configuration, and the names in the high-score tables. global.sav
// itself stays exactly as it was; a game without this file plays with the
// defaults and what global.sav holds.
#pragma once

#include <string>

// Drawing-only comfort options: none of them touches game state or Random.
struct ComfortSettings {
    int scaling = 0;        // PictureScaling (platform/Platform.h)
    bool shake = true;      // false: the field is drawn without the screen shake
    bool flashes = true;    // false: full-screen flashes are drawn faint
    int dimPercent = 0;     // the backdrop darkened by 0..75 %
    bool showFps = true;    // the frame-rate figure in the corner
};
extern ComfortSettings Comfort;
// The opacity of a bright flash as drawn: a quarter with flashes reduced.
inline int FlashStrength(int param) { return Comfort.flashes ? param : param / 4; }

constexpr int kMaxDimPercent = 75;
// Names in the high-score tables: up to 8 of A-Z, 0-9, space, '.', '-'.
constexpr int kMaxNameLength = 8;
extern std::string HighScoreNames[3][9];
// Letters a name may hold, in the order the name entry steps through them.
extern const char* const NameAlphabet;
// The name as kept: letters outside NameAlphabet dropped, lower case raised,
// at most kMaxNameLength, trailing spaces trimmed.
std::string CleanName(const std::string& name);
// Moves the names of a table down one place from rank `at` (a new entry
// there), and names the new entry.
void InsertHighScoreName(int difficulty, int at, const std::string& name);
// The last name entered, offered first at the next entry.
extern std::string LastName;

// "<folder of global.sav>/velmora.cfg".
std::string SideSettingsPath();
// Reads the file into Comfort, the key configuration (Input.config) and the
// names; a missing file changes nothing, a bad line is skipped. Call after
// LoadSave: a name is kept only beside the same score in the table.
void LoadSideSettings();
// Rewrites the file. 0, or -1 when it could not be written (or writes are
// off, as for global.sav).
int WriteSideSettings();
// The file's text for the current state, and its reading (LoadSideSettings
// without the file).
std::string SideSettingsText();
void ApplySideSettingsText(const std::string& text);
