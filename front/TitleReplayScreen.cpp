// The replay screen: the five slots, and starting a playback; C exports the
// slot under the cursor to replays/*.vrp, Right shows the files there.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Faces.h"
#include "core/Input.h"
#include "core/ReplayFile.h"
#include "core/Save.h"
#include "core/ScreenHelpers.h"
#include "core/UserFiles.h"
#include "front/scTitle.h"
#include "game/PlaybackSource.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "platform/Platform.h"

namespace {
// The image slots are looked up once, when Pics() first builds the function-local static.
struct ReplayPictures {
    ImageSlot& sprite = Image("graphic\\system\\Replay\\Sprite.png");
    ImageSlot& gear = Image("graphic\\system\\gear\\gear40.png");
    ImageSlot& esc = Image("graphic\\system\\config\\EscSprite.png");
};
ReplayPictures& Pics() {
    static ReplayPictures pics;
    return pics;
}

// At most nine files show at once; the list scrolls to keep the cursor in view.
constexpr int kFileRows = 9;
// Pixels a file name may take before the line about it.
constexpr int kNameWidth = 236;

// A .vrp file of replays/ and its line for the list.
struct ListedFile {
    std::string path;
    std::string shown;   // its name, cut to its column
    std::string about;   // DescribeReplayFile, or why it cannot be read
    bool readable = false;
};

// The .vrp files of replays/, newest first (their names carry the date), each
// read once when the list opens so that its line says what it holds.
std::vector<ListedFile> ReplayFileList() {
    std::vector<ListedFile> files;
    const std::string folder = UserFolder("replays");
    if (folder.empty()) return files;
    // The error_code forms of the directory calls do not throw: an iteration error ends the loop
    // and keeps the files already found.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Only regular files with the .vrp extension are listed.
        if (it->path().extension() != ".vrp" || !it->is_regular_file(ec)) continue;
        ListedFile f;
        f.path = it->path().string();
        files.push_back(std::move(f));
    }
    // Sorted by file name in descending order, not by the time recorded on disk.
    std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
        return std::filesystem::path(a.path).filename() > std::filesystem::path(b.path).filename();
    });
    // Each file is read here, when the list is built, so drawing the page does not read it again.
    for (ListedFile& f : files) {
        ReplayFile file;
        std::string error;
        f.readable = ReadReplayFile(f.path, file, error);
        f.about = f.readable ? DescribeReplayFile(file) : "cannot be read";
        // A long name gives way to its line: cut, with an ellipsis.
        f.shown = std::filesystem::path(f.path).filename().string();
        // The name loses one character at a time until the name plus "..." is no wider than
        // kNameWidth at size 18.
        if (ReadingTextWidth(f.shown.c_str(), 18) > kNameWidth) {
            while (!f.shown.empty() && ReadingTextWidth((f.shown + "...").c_str(), 18) > kNameWidth) f.shown.pop_back();
            f.shown += "...";
        }
    }
    return files;
}

// This list is shared by ReplayLogic and DrawReplays and is rebuilt each time the files page
// opens.
std::vector<ListedFile>& Listed() {
    static std::vector<ListedFile> files;
    return files;
}

// Starts watching a replay file as `velmora --replay` does. False (and the
// file's fault in `note`) when the file does not read as a replay.
bool WatchFile(const std::string& path, std::string& note) {
    ReplayFile file;
    std::string error;
    // A damaged or foreign file in the folder is refused, not played.
    if (!ReadReplayFile(path, file, error)) {
        note = error;
        return false;
    }
    // The scene that BeginFilePlayback chooses for the file is the one the title moves to.
    NextScene = BeginFilePlayback(file);
    return true;
}
}  // namespace

void scTitle::ReplayLogic() {
    // While the files page is open, it takes all input, and the slot cursor is not stepped.
    if (screenFrames >= SubScreenInputFrame && replayFilesPage) {
        const std::vector<ListedFile>& files = Listed();
        const int count = static_cast<int>(files.size());
        // When the list is empty, count is 0, so Shot does nothing.
        if (Pressed(BtnShot) && replayFileRow < count) {
            if (WatchFile(files[static_cast<size_t>(replayFileRow)].path, replayNote)) {
                PlaySe(SeSelect);
                Finished = true;
            } else {
                // On failure, replayNote holds the read error and the page stays open.
                PlaySe(SeCancel);
            }
        } else if (Pressed(BtnUp) && replayFileRow > 0) {
            PlaySe(SeCursor);
            replayFileRow -= 1;
        } else if (Pressed(BtnDown) && replayFileRow + 1 < count) {
            PlaySe(SeCursor);
            replayFileRow += 1;
        } else if (Pressed(BtnLeft) || Pressed(BtnEsc) || Pressed(BtnBomb)) {
            PlaySe(SeCancel);
            replayFilesPage = false;
            // The note is cleared so that a file page message does not carry over to the slots.
            replayNote.clear();
        }
        return;
    }
    if (screenFrames >= SubScreenInputFrame) {
        // C and Right act only while the cursor is at rest, so a press does not export or list a
        // slot the cursor is only passing.
        const bool rest = CursorAtRest(subCursor);
        const int press = MenuPresses(keptPresses, subCursor, BtnShot | BtnUp | BtnDown);
        // Slots are 100 cursor units apart: 0, 100 and so on up to 400 are slots 0 to 4.
        const int slot = subCursor / 100;
        if ((press & BtnShot) && !ReplaySlots[slot].Empty()) {
            const ReplaySlot& r = ReplaySlots[slot];
            PlaySe(SeSelect);
            // Codes 1 to 3 become difficulties 0 to 2; any other code leaves Difficulty as it was.
            if (r.difficultyCode >= 1 && r.difficultyCode <= 3) Difficulty = r.difficultyCode - 1;
            NextScene = r.stage2Start == 1 ? SceneGameStage2 : SceneGameFromTitle;
            // slot + 1, so 0 keeps meaning no slot.
            PlaybackSlot = slot + 1;
            Finished = true;
        } else if (Pressed(BtnC) && rest) {
            const ReplaySlot& r = ReplaySlots[slot];
            const std::string folder = UserFolder("replays");
            std::string error;
            // With no replays folder the path is empty, so the export condition below fails.
            const std::string path =
                folder.empty() ? "" : DatedFileName(folder, "slot" + std::to_string(slot + 1) + "-", ".vrp");
            // A slot whose difficulty no file can name stays where it is.
            if (!r.Empty() && r.difficultyCode >= 1 && r.difficultyCode <= 3 && !path.empty() &&
                WriteReplayFile(path, ReplayFileFromSlot(r), error)) {
                replayNote = "saved " + std::filesystem::path(path).filename().string();
                PlaySe(SeReplaySave);
            } else {
                // Any failure other than an empty slot (a code out of range, no folder, a write
                // error) reads as "could not write the file".
                replayNote = r.Empty() ? "the slot is empty" : "could not write the file";
                PlaySe(SeCancel);
            }
        } else if (Pressed(BtnRight) && rest) {
            PlaySe(SeCursor);
            // The folder is scanned again on each opening, so a file exported a moment ago is
            // listed.
            Listed() = ReplayFileList();
            replayFilesPage = true;
            replayFileRow = 0;
            replayNote.clear();
        } else if ((press & BtnUp) && subCursor != 0) {
            PlaySe(SeCursor);
            StartCursorUp(subCursor);
        } else if ((press & BtnDown) && subCursor != 400) {
            PlaySe(SeCursor);
            StartCursorDown(subCursor);
        } else if (Pressed(BtnEsc) || Pressed(BtnBomb)) {
            PlaySe(SeCancel);
            PlaySe(SeReplayClose);
            CloseSubScreen();
        }
    }
    // Steps the cursor's movement on every frame, including frames before input is accepted.
    StepCursor(subCursor);
}

void scTitle::DrawReplays() {
    DrawMainMenu();
    DrawPanels();
    ReplayPictures& p = Pics();
    const unsigned white = GetColor(255, 255, 255), gold = GetColor(255, 210, 120), grey = GetColor(150, 150, 160);
    if (FadeIn(PanelTime(), 80, 130, 1) && replayFilesPage) {
        DrawTextGround(40, 24, 600, 452);
        DrawReadingText(60, 36, "Replay files", gold, 30);
        DrawReadingText(60, 76, UserFolder("replays").c_str(), grey, 14);
        const std::vector<ListedFile>& files = Listed();
        if (files.empty()) DrawReadingText(84, 112, "No .vrp files yet: C on a slot exports one.", white, 18);
        // This scrolls so that the cursor sits on the last visible row once it is past the ninth:
        // at row 12, rows 4 to 12 show.
        const int first = std::max(0, replayFileRow - kFileRows + 1);
        for (int i = first; i < static_cast<int>(files.size()) && i < first + kFileRows; ++i) {
            const ListedFile& f = files[static_cast<size_t>(i)];
            const int y = 112 + 30 * (i - first);
            const bool on = i == replayFileRow;
            if (on) DrawReadingText(60, y, ">", gold, 20);
            DrawReadingText(84, y, f.shown.c_str(), on ? gold : white, 18);
            // The description of an unreadable file is always grey; readable ones follow the
            // cursor's gold.
            DrawReadingText(330, y + 2, f.about.c_str(), f.readable ? (on ? gold : white) : grey, 16);
        }
        if (!replayNote.empty()) DrawReadingText(60, 392, replayNote.c_str(), white, 16);
        DrawReadingText(60, 420, "Z watch   Left back to the slots", grey, 16);
        // This returns before the Esc hint, so the files page does not draw it.
        return;
    }
    if (FadeIn(PanelTime(), 80, 130, 1)) {
        DrawImage(45, 40, GetImage(p.sprite), 1);
        DrawReplaySlotList();
        const CursorSpan s = CursorPosition(subCursor);
        // The gears move between the row of the lower slot and the next one: for rows at 100 and
        // 140 with fraction 0.5, y is 140.
        const double from = ReplaySlotRowY(s.lower / 100) + 20;
        const double to = ReplaySlotRowY(s.lower / 100 + 1) + 20;
        const int y = static_cast<int>(from + (to - from) * s.fraction);
        // Both gears share the angle, which grows by 0.1 each frame.
        const double angle = screenFrames * 0.1;
        DrawImageRotated(50, y, 1.0, angle, GetImage(p.gear), 1);
        DrawImageRotated(555, y, 1.0, angle, GetImage(p.gear), 1);
        SetBlendMode(BlendNone, 255);
        // A note, once set, replaces the key hint until something clears it.
        DrawReadingText(60, 392, replayNote.empty() ? "C export to a file   Right the files" : replayNote.c_str(),
                        replayNote.empty() ? grey : white, 16);
    }
    DrawHint(GetImage(p.esc), 420, 440);
}
