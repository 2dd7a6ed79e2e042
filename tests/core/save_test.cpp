#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/Input.h"
#include "core/Save.h"
#include "core/SaveLock.h"
#include "core/Settings.h"

namespace fs = std::filesystem;

namespace {
struct SaveFixture : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("velmora-save-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        SavePath = (dir / "global.sav").string();
        SaveWriteFailAfter = -1;
        Defaults();
        userNotice = SaveNotice;
        SaveNotice = [this](const std::string& text) { notices.push_back(text); };
    }
    void TearDown() override {
        EndSaveSession();
        SaveNotice = userNotice;
        SavePath = "global.sav";
        SaveWriteFailAfter = -1;
        Defaults();
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    std::function<void(const std::string&)> userNotice;
    std::vector<std::string> notices;
    static void Defaults() {
        BgmVolume = 30;
        SeVolume = 40;
        FullScreen = 0;
        StorySeen = 0;
        ResetKeyConfig();
        for (auto& t : HighScoreTable)
            for (auto& e : t) e = HighScoreEntry{};
        for (auto& s : ReplaySlots) s = ReplaySlot{};
    }
    std::vector<uint8_t> FileBytes(const std::string& path = SavePath) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteBytes(const std::vector<uint8_t>& b, const std::string& path = SavePath) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    std::vector<std::string> Listing() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static void FillReplay(ReplaySlot& s, int frames, uint32_t score) {
        s.score = score;
        s.year = 2026;
        s.month = 12;
        s.day = 13;
        s.difficultyCode = 3;
        s.cleared = 1;
        s.stage2Start = 1;
        for (int i = 0; i < frames; ++i) {
            s.inputs.push_back(i & kRecordedButtons);
            s.seeds.push_back(static_cast<int32_t>((static_cast<uint32_t>(i) * 7919u) & 0x7FFF));
        }
    }
};
}  // namespace

TEST_F(SaveFixture, FirstStartWithoutAFileKeepsTheDefaults) {
    FullScreen = 1;
    HighScoreTable[1][3].score = 99;
    LoadSave();
    EXPECT_EQ(0, FullScreen);
    EXPECT_EQ(30, BgmVolume);
    EXPECT_EQ(40, SeVolume);
    EXPECT_EQ(0, StorySeen);
    EXPECT_EQ(0u, HighScoreTable[1][3].score);
    EXPECT_EQ(0x0010, Input.config.padBit[IndexShot]);
    EXPECT_TRUE(ReplaySlots[0].Empty());
}

TEST_F(SaveFixture, LayoutOfAnEmptyFileAndTheSlotSizes) {
    ASSERT_EQ(0, WriteSave());
    auto b = FileBytes();
    ASSERT_EQ(487u + 5 * 4, b.size());
    EXPECT_EQ(4, b[4]);    // shot on pad button 4
    EXPECT_EQ(5, b[8]);    // bomb
    EXPECT_EQ(11, b[12]);  // slow
    EXPECT_EQ(30, b[16]);
    EXPECT_EQ(40, b[20]);

    // Slot 2 empty and slot 3 with 5000 frames: 4 bytes, then 26 + 40000.
    FillReplay(ReplaySlots[3], 5000, 1234567);
    ASSERT_EQ(0, WriteSave());
    EXPECT_EQ(487u + 4 + 4 + 4 + (26 + 40000) + 4, FileBytes().size());
}

TEST_F(SaveFixture, RoundTripIsByteForByte) {
    FullScreen = 1;
    BgmVolume = 77;
    SeVolume = 0;
    StorySeen = 1;
    AssignPadButton(9, IndexShot);
    HighScoreTable[0][0] = {123451, 2026, 12, 13, 1};
    HighScoreTable[2][8] = {4000000000u, 1999, 1, 31, 0};
    FillReplay(ReplaySlots[1], 3, 10);
    FillReplay(ReplaySlots[4], 100, 4294967295u);
    ASSERT_EQ(0, WriteSave());
    auto first = FileBytes();

    Defaults();
    LoadSave();
    EXPECT_EQ(1, FullScreen);
    EXPECT_EQ(77, BgmVolume);
    EXPECT_EQ(0x0200, Input.config.padBit[IndexShot]);
    EXPECT_EQ(4000000000u, HighScoreTable[2][8].score);
    EXPECT_EQ(100u, ReplaySlots[4].inputs.size());
    EXPECT_EQ(ReplaySlots[4].seeds[99], (99 * 7919) & 0x7FFF);
    ASSERT_EQ(0, WriteSave());
    EXPECT_EQ(first, FileBytes());
}

TEST_F(SaveFixture, ShortAndDamagedFilesReadWhatTheyHold) {
    FillReplay(ReplaySlots[0], 10, 5);
    BgmVolume = 55;
    ASSERT_EQ(0, WriteSave());
    auto full = FileBytes();

    struct Case { size_t keep; int bgm; size_t frames; };
    const Case cases[] = {
        {0, 30, 0},                 // empty file: every field keeps its value
        {18, 30, 0},                // cut inside BgmVolume
        {20, 55, 0},
        {487 + 4 + 26 + 8 * 4 + 3, 55, 4},   // cut inside the fifth frame record
        {full.size(), 55, 10},
    };
    for (const Case& c : cases) {
        Defaults();
        WriteBytes(std::vector<uint8_t>(full.begin(), full.begin() + static_cast<long>(c.keep)));
        LoadSave();
        EXPECT_EQ(c.bgm, BgmVolume) << c.keep;
        EXPECT_EQ(c.frames, ReplaySlots[0].inputs.size()) << c.keep;
        EXPECT_EQ(ReplaySlots[0].inputs.size(), ReplaySlots[0].seeds.size());
    }

    // A hostile frame count must not make the reader allocate by it.
    std::vector<uint8_t> hostile(full.begin(), full.begin() + 487);
    for (uint8_t v : {0xFF, 0xFF, 0xFF, 0xFF}) hostile.push_back(v);
    hostile.resize(hostile.size() + 22 + 16, 0);
    Defaults();
    WriteBytes(hostile);
    LoadSave();
    EXPECT_EQ(2u, ReplaySlots[0].inputs.size());
}

TEST_F(SaveFixture, OutOfRangePadNumberBindsButton0x10) {
    ASSERT_EQ(0, WriteSave());
    auto b = FileBytes();
    b[8] = 0xFF; b[9] = 0xFF; b[10] = 0xFF; b[11] = 0xFF;   // bomb = -1
    WriteBytes(b);
    LoadSave();
    EXPECT_EQ(0x0010, Input.config.padBit[IndexBomb]);
    EXPECT_EQ(0x0020, Input.config.padBit[IndexShot]);    // swapped away
}

TEST_F(SaveFixture, InterruptedWriteLeavesThePreviousFileWhole) {
    FillReplay(ReplaySlots[2], 50, 77);
    ASSERT_EQ(0, WriteSave());
    auto before = FileBytes();
    FillReplay(ReplaySlots[3], 500, 88);
    for (long cut : {0L, 1L, 486L, 1000L, 4000L}) {
        SaveWriteFailAfter = cut;
        EXPECT_EQ(-1, WriteSave()) << cut;
        EXPECT_EQ(before, FileBytes()) << cut;
        EXPECT_FALSE(fs::exists(SavePath + ".tmp"));
    }
}

TEST_F(SaveFixture, UnwritablePlaceKeepsTheStateInMemory) {
    SavePath = (dir / "missing-dir" / "global.sav").string();
    HighScoreTable[0][0].score = 42;
    EXPECT_EQ(-1, WriteSave());
    EXPECT_EQ(42u, HighScoreTable[0][0].score);
}

// ---- Files the game did not write, or cannot read -------------------------

// Each is read as a first start (or as far as it goes), and the first save
// keeps it beside itself, once and with one notice, before writing over it.
TEST_F(SaveFixture, HostileFilesAreKeptBesideThemselvesBeforeTheFirstSave) {
    FillReplay(ReplaySlots[1], 20, 31337);
    HighScoreTable[2][0].score = 990;
    const std::vector<uint8_t> good = SerializeSave();
    enum Kept { SameBytes, SameSize };
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        SaveLoadReport::Kind kind;
        std::string problem;
        Kept kept;
        std::vector<uint8_t> bytes;   // SameBytes: what the kept file holds
        bool rootReads = false;       // permissions do not stop root: no case then
    };
    auto withBytes = [](std::vector<uint8_t> b) {
        return [b](const std::string& path) {
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                                        static_cast<std::streamsize>(b.size()));
        };
    };
    std::vector<uint8_t> cut(good.begin(), good.begin() + 487 + 4 + 26 + 8 * 7 + 5);
    std::vector<uint8_t> trailing = good;
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', '!'});
    const Case cases[] = {
        {"no read permission",
         [&](const std::string& path) {
             withBytes(good)(path);
             fs::permissions(path, fs::perms::none);
         },
         SaveLoadReport::Refused, "cannot be opened (Permission denied)", SameBytes, good, true},
        {"larger than any save",
         [](const std::string& path) {
             std::ofstream(path).put('x');
             fs::resize_file(path, kMaxSaveBytes + 1);   // sparse: nothing to read
         },
         SaveLoadReport::Refused, "is larger than 43200617 bytes", SameSize, {}},
        {"cut short", withBytes(cut), SaveLoadReport::Damaged, "is cut short at byte " + std::to_string(cut.size()),
         SameBytes, cut},
        {"empty", withBytes({}), SaveLoadReport::Damaged, "is cut short at byte 0", SameBytes, {}},
        {"bytes after the last slot", withBytes(trailing), SaveLoadReport::Damaged,
         "has 5 bytes after its last replay slot", SameBytes, trailing},
    };
    const std::string bak = SavePath + ".bak";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(SavePath);
        fs::remove(bak);
        c.make(SavePath);
        if (c.rootReads && ::access(SavePath.c_str(), R_OK) == 0) continue;
        Defaults();
        HighScoreTable[0][0].score = 7;   // a first start clears the tables
        notices.clear();

        const SaveLoadReport report = LoadSave();
        EXPECT_EQ(report.kind, c.kind);
        EXPECT_EQ(report.problem, c.problem);
        if (c.kind == SaveLoadReport::Refused) {
            EXPECT_EQ(HighScoreTable[0][0].score, 0u);
        }

        ReplaySlots[4] = ReplaySlot{};
        FillReplay(ReplaySlots[4], 3, 55);
        ASSERT_EQ(WriteSave(), 0);
        EXPECT_EQ(FileBytes(), SerializeSave());
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0], "kept the old '" + SavePath + "' as '" + bak + "'");
        switch (c.kept) {
            case SameBytes:
                fs::permissions(bak, fs::perms::owner_read);
                EXPECT_EQ(FileBytes(bak), c.bytes);
                break;
            case SameSize:
                EXPECT_EQ(fs::file_size(bak), kMaxSaveBytes + 1);
                break;
        }
        // Kept once: later saves write over the game's own file.
        ASSERT_EQ(WriteSave(), 0);
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_EQ(Listing(), (std::vector<std::string>{"global.sav", "global.sav.bak"}));
    }
}

// What is not a regular file (behind a link or not) is never replaced by one:
// the save fails with a notice, once, and the thing stays as it was.
TEST_F(SaveFixture, DevicesFifosAndDeadLinksAreNeverWrittenOver) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string problem;   // in the notice
    };
    auto linkTo = [](std::string target) {
        return [target](const std::string& path) { fs::create_symlink(target, path); };
    };
    const Case cases[] = {
        {"a link to /dev/zero", linkTo("/dev/zero"), "it is not a regular file"},
        {"a link to /dev/full", linkTo("/dev/full"), "it is not a regular file"},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         "it is not a regular file"},
        {"a link to nothing", linkTo((dir / "nowhere").string()), "it is a link to a missing file"},
        {"a link loop", linkTo(SavePath), "it is a link loop"},
        // Written through to /proc/<pid>/mem: that folder takes no new file.
        {"a link into /proc", linkTo("/proc/self/mem"), "no file can be made in its folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(SavePath);
        c.make(SavePath);
        const fs::file_status before = fs::symlink_status(SavePath);
        notices.clear();
        LoadSave();
        FillReplay(ReplaySlots[4], 3, 55);
        EXPECT_EQ(WriteSave(), -1);
        EXPECT_EQ(WriteSave(), -1);
        ASSERT_EQ(notices.size(), 1u) << "told once";
        EXPECT_NE(notices[0].find("could not save '" + SavePath + "': " + c.problem), std::string::npos) << notices[0];
        EXPECT_EQ(fs::symlink_status(SavePath).type(), before.type());
        EXPECT_EQ(Listing(), std::vector<std::string>{"global.sav"});
        EXPECT_FALSE(fs::exists(dir / "nowhere"));
        ReplaySlots[4] = ReplaySlot{};
    }
}

// A linked global.sav stays a link: the real file is written, and kept aside
// beside itself when the game could not read it.
TEST_F(SaveFixture, ALinkedSaveIsWrittenThroughToItsRealFile) {
    fs::create_directory(dir / "real");
    const std::string real = (dir / "real" / "mine.sav").string();
    WriteBytes({1, 2, 3}, real);
    fs::create_symlink(real, SavePath);
    EXPECT_EQ(LoadSave().kind, SaveLoadReport::Damaged);
    FillReplay(ReplaySlots[2], 30, 9);
    ASSERT_EQ(WriteSave(), 0);
    EXPECT_TRUE(fs::is_symlink(SavePath));
    EXPECT_EQ(FileBytes(real), SerializeSave());
    EXPECT_EQ(FileBytes(real + ".bak"), (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "kept the old '" + SavePath + "' as '" + real + ".bak'");
}

// However many earlier .bak files there are, the damaged file is kept and the
// save goes on (a full set of names once stopped every later save, silently).
TEST_F(SaveFixture, AHundredEarlierBakFilesDoNotStopTheSave) {
    WriteBytes({1});
    WriteBytes({0}, SavePath + ".bak");
    for (int k = 1; k <= 120; ++k) WriteBytes({0}, SavePath + ".bak." + std::to_string(k));
    EXPECT_EQ(LoadSave().kind, SaveLoadReport::Damaged);
    ASSERT_EQ(WriteSave(), 0);
    EXPECT_EQ(FileBytes(SavePath + ".bak.121"), std::vector<uint8_t>{1});
    EXPECT_EQ(FileBytes(), SerializeSave());
}

TEST_F(SaveFixture, WholeAndMissingFilesAreNotKept) {
    EXPECT_EQ(LoadSave().kind, SaveLoadReport::Missing);
    ASSERT_EQ(WriteSave(), 0);
    EXPECT_EQ(LoadSave().kind, SaveLoadReport::Read);
    ASSERT_EQ(WriteSave(), 0);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(Listing(), std::vector<std::string>{"global.sav"});
}

TEST_F(SaveFixture, AnEarlierKeptFileIsNeverWrittenOver) {
    WriteBytes({1, 2, 3});
    WriteBytes({9, 9}, SavePath + ".bak");
    EXPECT_EQ(LoadSave().kind, SaveLoadReport::Damaged);
    ASSERT_EQ(WriteSave(), 0);
    EXPECT_EQ(FileBytes(SavePath + ".bak"), (std::vector<uint8_t>{9, 9}));
    EXPECT_EQ(FileBytes(SavePath + ".bak.1"), (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("global.sav.bak.1'"), std::string::npos) << notices[0];
}

// A directory where the file should be can be neither kept nor replaced:
// the save fails and the state stays in memory.
TEST_F(SaveFixture, DirectoryInThePlaceOfTheFileIsLeftAlone) {
    fs::create_directory(SavePath);
    std::ofstream(SavePath + "/inside") << "x";
    const SaveLoadReport report = LoadSave();
    EXPECT_EQ(report.kind, SaveLoadReport::Refused);
    EXPECT_EQ(report.problem, "is a directory");
    HighScoreTable[1][1].score = 12;
    EXPECT_EQ(WriteSave(), -1);
    EXPECT_EQ(HighScoreTable[1][1].score, 12u);
    EXPECT_TRUE(fs::exists(SavePath + "/inside"));
    EXPECT_EQ(Listing(), std::vector<std::string>{"global.sav"});
}

// The bound on what LoadSave reads is the largest file WriteSave writes: five
// slots at the frame cap. A longer recording keeps its start.
TEST_F(SaveFixture, LargestSaveTheGameWritesIsReadAndOneByteMoreIsNot) {
    for (int s = 0; s < 5; ++s) FillReplay(ReplaySlots[s], static_cast<int>(kMaxReplayFrames) + (s == 2 ? 1000 : 0), 1);
    ASSERT_EQ(WriteSave(), 0);
    ASSERT_EQ(fs::file_size(SavePath), kMaxSaveBytes);
    const int32_t lastKept = ReplaySlots[2].inputs[kMaxReplayFrames - 1];

    Defaults();
    EXPECT_EQ(LoadSave().kind, SaveLoadReport::Read);
    for (int s = 0; s < 5; ++s) ASSERT_EQ(ReplaySlots[s].inputs.size(), kMaxReplayFrames) << s;
    EXPECT_EQ(ReplaySlots[2].inputs.back(), lastKept);

    std::ofstream(SavePath, std::ios::app).put(0);
    Defaults();
    EXPECT_EQ(LoadSave().kind, SaveLoadReport::Refused);
    EXPECT_TRUE(ReplaySlots[0].Empty());

    // A longer replay within the bound (the other slots empty) comes from no
    // game that caps them: it is read whole, and kept aside before the next
    // save cuts it to the cap.
    Defaults();
    FillReplay(ReplaySlots[3], static_cast<int>(kMaxReplayFrames) + 5, 1);
    std::vector<uint8_t> longer = SerializeSave();
    const uint32_t frames = kMaxReplayFrames + 5;
    std::memcpy(&longer[487 + 12], &frames, 4);   // slot 3's count, after three empty slots
    longer.resize(longer.size() - 4);              // slot 4's count goes after the frames
    for (int i = 0; i < 5; ++i) longer.insert(longer.end(), {0, 0, 0, 0, 1, 0, 0, 0});
    longer.insert(longer.end(), {0, 0, 0, 0});
    WriteBytes(longer);
    Defaults();
    const SaveLoadReport report = LoadSave();
    EXPECT_EQ(report.kind, SaveLoadReport::Damaged);
    EXPECT_EQ(report.problem, "holds a replay longer than 1080000 frames in slot 3");
    EXPECT_EQ(ReplaySlots[3].inputs.size(), kMaxReplayFrames + 5);
    ASSERT_EQ(WriteSave(), 0);
    EXPECT_EQ(fs::file_size(SavePath + ".bak"), longer.size());
}

// ---- The temporary file and the lock ---------------------------------------

TEST_F(SaveFixture, TemporaryFileNeverFollowsAPlantedLinkAndStaleOnesAreCleaned) {
    const std::string victim = (dir / "victim").string();
    WriteBytes({'k', 'e', 'e', 'p'}, victim);
    // Links at the names a write would use: this process's and the old fixed one.
    fs::create_symlink(victim, SavePath + ".tmp." + std::to_string(::getpid()));
    fs::create_symlink(victim, SavePath + ".tmp");
    FillReplay(ReplaySlots[0], 40, 4);
    ASSERT_EQ(WriteSave(), 0);
    EXPECT_EQ(FileBytes(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
    EXPECT_EQ(FileBytes(), SerializeSave());

    // What a killed write leaves, and names that only look alike.
    WriteBytes({1}, SavePath + ".tmp.4242");
    WriteBytes({1}, SavePath + ".tmp.4242.3");
    WriteBytes({1}, SavePath + ".tmpfile");
    WriteBytes({1}, SavePath + ".tmp.x1");
    WriteBytes({1}, (dir / "other.sav.tmp.1").string());
    fs::create_directory(SavePath + ".tmp.7");
    SaveLock lock;
    ASSERT_EQ(lock.Acquire(SavePath, false), SaveLock::Held);
    // Links are someone else's: the writer never makes one, so they stay.
    std::vector<std::string> expected{"global.sav", "global.sav.lock", "global.sav.tmp",
                                      "global.sav.tmp." + std::to_string(::getpid()), "global.sav.tmp.7",
                                      "global.sav.tmp.x1", "global.sav.tmpfile", "other.sav.tmp.1", "victim"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(), expected);
    EXPECT_EQ(FileBytes(victim), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
}

TEST_F(SaveFixture, SecondLockHolderWaitsItsTurnAndASecondSessionDoesNotSave) {
    SaveLock first, second;
    ASSERT_EQ(first.Acquire(SavePath, false), SaveLock::Held);
    EXPECT_EQ(second.Acquire(SavePath, false), SaveLock::Busy);
    EXPECT_FALSE(second.IsHeld());

    // A game started while another holds the file reads it but never writes.
    FillReplay(ReplaySlots[3], 10, 3);
    ASSERT_EQ(WriteSave(), 0);
    const std::vector<uint8_t> theirs = FileBytes();
    Defaults();
    EXPECT_EQ(BeginSaveSession().kind, SaveLoadReport::Read);
    EXPECT_EQ(ReplaySlots[3].inputs.size(), 10u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("this one plays without saving"), std::string::npos) << notices[0];
    ReplaySlots[3] = ReplaySlot{};
    FillReplay(ReplaySlots[0], 5, 5);
    EXPECT_EQ(WriteSave(), -1);
    EXPECT_EQ(FileBytes(), theirs);
    EndSaveSession();

    first.Release();
    EXPECT_EQ(second.Acquire(SavePath, false), SaveLock::Held);
    second.Release();
    notices.clear();
    EXPECT_EQ(BeginSaveSession().kind, SaveLoadReport::Read);
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(WriteSave(), 0);

    SaveLock nowhere;
    EXPECT_EQ(nowhere.Acquire((dir / "missing" / "global.sav").string(), false), SaveLock::Unavailable);
}

// A link or a directory at the lock's name once turned the lock off unseen:
// the lock is unavailable then, with the reason, and a game plays without
// saving rather than write without it.
TEST_F(SaveFixture, SomethingElseAtTheLockNameIsNoLockAndNoSave) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::string problem;
    };
    const std::string victim = (dir / "victim").string();
    const Case cases[] = {
        {"a directory", [](const std::string& p) { fs::create_directory(p); }, "it is a directory"},
        {"a link", [&](const std::string& p) { fs::create_symlink(victim, p); }, "it is a link"},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(SaveLockPath(SavePath));
        c.make(SaveLockPath(SavePath));
        SaveLock lock;
        EXPECT_EQ(lock.Acquire(SavePath, false), SaveLock::Unavailable);
        EXPECT_EQ(lock.Problem(), c.problem);
        notices.clear();
        BeginSaveSession();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(c.problem + "; this one plays without saving"), std::string::npos) << notices[0];
        EXPECT_EQ(WriteSave(), -1);
        EXPECT_FALSE(fs::exists(SavePath));
        EXPECT_FALSE(fs::exists(victim));
        EndSaveSession();
    }
}
