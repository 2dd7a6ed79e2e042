// Every file the game and the runner read or write, under things nobody
// should find at its name: FIFOs, devices, directories, links to nothing,
// links planted at the temporary name, the output named as the input, a
// folder that is a file, and a save another process holds. Each caller says
// what is wrong, exits non-zero, never hangs and changes nothing outside its
// target. Every case runs in a forked copy of the test process
// (support/Guarded.h), so a hang is killed and reported.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "core/FileWrite.h"
#include "core/ReplayFile.h"
#include "core/Save.h"
#include "core/SaveLock.h"
#include "support/Guarded.h"
#include "support/SimCall.h"
#include "support/SimDirFixture.h"
#include "tools/fed/RunInputFeed.h"

namespace fs = std::filesystem;

namespace {

int Sim(const std::vector<std::string>& args) {
    const SimOutcome o = RunSim(args);
    std::fputs(o.err.c_str(), stderr);
    return o.code;
}

class HostileFiles : public SimDirFixture {
public:
    std::string save, replay, script;
    std::unique_ptr<SaveLock> held;   // the other process's lock, in the forked copy

    void SetUp() override {
        SimDirFixture::SetUp();
        save = Path("game.sav");
        fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "tests/data/golden.sav", save);
        replay = Path("good.vrp");
        ASSERT_EQ(RunSim({"export", "--save", save, "--slot", "0", "--out", replay}).code, 0);
        script = Script("in.txt", "5 -\n");
        Script("victim", "keep");
        Script("plain", "a regular file, not a folder");
    }

    // Everything in the folder: name -> kind and bytes (or link target).
    // Lock files are the lock's own business and left out.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> all;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const std::string name = e.path().string();
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".lock") == 0) continue;
            const fs::file_status st = e.symlink_status();
            if (fs::is_symlink(st)) all[name] = "link " + fs::read_symlink(e.path()).string();
            else if (fs::is_regular_file(st)) {
                std::ifstream in(e.path(), std::ios::binary);
                all[name] = "file " + std::string(std::istreambuf_iterator<char>(in), {});
            } else all[name] = "other " + std::to_string(static_cast<int>(st.type()));
        }
        return all;
    }

    // A target made by a row (in the forked copy: the temporary name holds its pid).
    using Make = std::function<std::string(HostileFiles&, const std::string& input)>;
    struct Row {
        const char* what;
        Make make;
        std::string message;   // part of the message; "" for a row that succeeds
    };

    // The hostile rows every writer meets. `input` is the file the caller reads.
    std::vector<Row> WriterRows(bool locks) const {
        std::vector<Row> rows = {
            {"a FIFO", [](HostileFiles& f, const std::string&) { return f.Fifo("t.out"); }, "it is not a regular file"},
            {"/dev/zero", [](HostileFiles&, const std::string&) { return std::string("/dev/zero"); },
             "it is not a regular file"},
            {"/dev/full", [](HostileFiles&, const std::string&) { return std::string("/dev/full"); },
             "it is not a regular file"},
            {"a directory",
             [](HostileFiles& f, const std::string&) {
                 fs::create_directory(f.Path("t.out"));
                 return f.Path("t.out");
             },
             "it is a directory"},
            {"a dangling link", [](HostileFiles& f, const std::string&) { return f.Link("t.out", f.Path("nowhere")); },
             "it is a link to a missing file"},
            {"a link loop", [](HostileFiles& f, const std::string&) { return f.Link("t.out", f.Path("t.out")); },
             "it is a link loop"},
            {"a folder that is a file", [](HostileFiles& f, const std::string&) { return f.Path("plain/t.out"); },
             "is not a folder"},
            {"the output equal to the input", [](HostileFiles&, const std::string& input) { return input; },
             "it is the file being read"},
            {"a link to the input",
             [](HostileFiles& f, const std::string& input) { return f.Link("t.out", input); },
             "it is the file being read"},
            // Written, but around the link: the link and its target stay as they were.
            {"a link at the temporary name",
             [](HostileFiles& f, const std::string&) {
                 const std::string t = f.Path("t.out");
                 f.Link("t.out.tmp." + std::to_string(::getpid()), f.Path("victim"));
                 return t;
             },
             ""},
        };
        if (locks)
            rows.push_back({"a save another process holds",
                            [](HostileFiles& f, const std::string&) {
                                const std::string t = f.Path("t.out");
                                fs::copy_file(f.save, t);
                                f.held = std::make_unique<SaveLock>();
                                f.held->Acquire(t, false);
                                SaveLockWaitSeconds = 0.2;
                                return t;
                            },
                            "another Velmora"});
        return rows;
    }

    std::vector<Row> ReaderRows() const {
        return {
            {"a FIFO", [](HostileFiles& f, const std::string&) { return f.Fifo("t.in"); }, "it is not a regular file"},
            {"/dev/zero", [](HostileFiles&, const std::string&) { return std::string("/dev/zero"); },
             "it is not a regular file"},
            {"a directory",
             [](HostileFiles& f, const std::string&) {
                 fs::create_directory(f.Path("t.in"));
                 return f.Path("t.in");
             },
             "it is a directory"},
            {"a dangling link", [](HostileFiles& f, const std::string&) { return f.Link("t.in", f.Path("nowhere")); },
             "it is a link to a missing file"},
            {"a link loop", [](HostileFiles& f, const std::string&) { return f.Link("t.in", f.Path("t.in")); },
             "it is a link loop"},
        };
    }

    // Runs every row against `call` in a forked copy and checks the outcome.
    void Check(const char* caller, const std::vector<Row>& rows, const std::string& input,
               const std::function<int(const std::string&)>& call) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(caller) + ", " + row.what);
            std::set<std::string> had;
            for (const auto& e : fs::directory_iterator(dir)) had.insert(e.path().string());
            std::string target;
            const GuardedOutcome o = RunGuarded([&] {
                target = row.make(*this, input);
                const auto before = Snapshot();
                const int code = call(target);
                auto after = Snapshot();
                if (row.message.empty()) after.erase(target);
                for (const auto& [name, what] : before)
                    if (after.count(name) == 0 || after[name] != what) std::fprintf(stderr, "CHANGED %s\n", name.c_str());
                for (const auto& [name, what] : after)
                    if (before.count(name) == 0) std::fprintf(stderr, "CHANGED %s (new)\n", name.c_str());
                return code;
            });
            EXPECT_FALSE(o.hung) << "hung";
            EXPECT_EQ(o.err.find("CHANGED"), std::string::npos) << o.err;
            if (row.message.empty()) {
                EXPECT_EQ(o.code, 0) << o.err;
            } else {
                EXPECT_NE(o.code, 0) << o.err;
                EXPECT_NE(o.err.find(row.message), std::string::npos) << o.err;
            }
            // What the row made goes, so the next row starts from the same folder.
            std::vector<fs::path> made;
            for (const auto& e : fs::directory_iterator(dir))
                if (had.count(e.path().string()) == 0) made.push_back(e.path());
            for (const fs::path& p : made) fs::remove_all(p);
        }
    }

    std::string Fifo(const std::string& name) {
        ::mkfifo(Path(name).c_str(), 0644);
        return Path(name);
    }
    std::string Link(const std::string& name, const std::string& to) {
        fs::create_symlink(to, Path(name));
        return Path(name);
    }
};

TEST_F(HostileFiles, ReplayExport) {
    Check("export", WriterRows(false), save, [&](const std::string& t) {
        return Sim({"export", "--save", save, "--slot", "0", "--out", t});
    });
}

TEST_F(HostileFiles, ReplayImportIntoTheSave) {
    Check("import", WriterRows(true), replay, [&](const std::string& t) {
        return Sim({"import", "--save", t, "--slot", "4", "--in", replay});
    });
}

TEST_F(HostileFiles, RunSave) {
    Check("run --save", WriterRows(true), script, [&](const std::string& t) {
        return Sim({"run", "--difficulty", "N", "--frames", "20", "--input", script, "--save", t, "--slot", "1"});
    });
}

TEST_F(HostileFiles, PracticeSave) {
    Check("run --practice", WriterRows(false), script, [&](const std::string& t) {
        return Sim({"run", "--practice", "mid", "--difficulty", "N", "--frames", "20", "--input", script, "--out", t});
    });
}

TEST_F(HostileFiles, Screenshot) {
    Check("--screenshot", WriterRows(false), script, [&](const std::string& t) {
        return Sim({"run", "--difficulty", "N", "--frames", "3", "--input", script, "--screenshot", "2:" + t});
    });
}

// The game's own save: what it reads at the start is the input.
TEST_F(HostileFiles, GameSave) {
    std::vector<Row> rows;
    for (Row row : WriterRows(true)) {
        if (std::string(row.what).find("input") != std::string::npos) continue;
        // The game's save is global.sav in a folder: a device reaches it as a link.
        if (row.what[0] == '/') {
            const Make device = row.make;
            row.make = [device](HostileFiles& f, const std::string& in) { return f.Link("t.out", device(f, in)); };
        }
        rows.push_back(row);
    }
    Check("game save", rows, "", [&](const std::string& t) {
        SavePath = t;
        BeginSaveSession();
        HighScoreTable[0][0].score = 123;
        return WriteSave() == 0 ? 0 : 2;
    });
}

TEST_F(HostileFiles, InputScript) {
    Check("--input", ReaderRows(), "", [&](const std::string& t) {
        return Sim({"run", "--difficulty", "N", "--frames", "5", "--input", t});
    });
}

TEST_F(HostileFiles, ReplayFileReaders) {
    for (const char* command : {"verify", "play"})
        Check(command, ReaderRows(), "", [&](const std::string& t) { return Sim({command, "--replay", t}); });
    Check("import --in", ReaderRows(), "", [&](const std::string& t) {
        return Sim({"import", "--save", save, "--slot", "3", "--in", t});
    });
}

TEST_F(HostileFiles, SaveFileReaders) {
    Check("export --save", ReaderRows(), "", [&](const std::string& t) {
        return Sim({"export", "--save", t, "--slot", "0", "--out", Path("x.vrp")});
    });
    Check("verify --save", ReaderRows(), "", [&](const std::string& t) {
        return Sim({"verify", "--save", t, "--slot", "0"});
    });
}

TEST_F(HostileFiles, RunInputEnvironment) {
    Check("VELMORA_RUN_INPUT", ReaderRows(), "", [&](const std::string& t) {
        ::setenv("VELMORA_RUN_INPUT", t.c_str(), 1);
        char name[] = "velmora";
        char* argv[] = {name, nullptr};
        return FedLaunchMain(1, argv);
    });
}

}  // namespace

namespace {

class RunnerFiles : public SimDirFixture {};

// A replay longer than a slot keeps was cut without a word and then failed
// to verify; now it is refused and the save stays as it was.
TEST_F(RunnerFiles, ImportRefusesAReplayLongerThanASlotAndASaveItCannotRead) {
    ReplayFile file;
    file.record.difficultyCode = 1;
    file.record.inputs.assign(kMaxReplayFrames + 1, 0);
    file.record.seeds.assign(kMaxReplayFrames + 1, 0);
    std::string error;
    ASSERT_TRUE(WriteReplayFile(Path("long.vrp"), file, error)) << error;
    const std::string save = Path("game.sav");
    fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "tests/data/golden.sav", save);
    const auto before = fs::file_size(save);
    SimOutcome o = RunSim({"import", "--save", save, "--slot", "4", "--in", Path("long.vrp")});
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("holds 1080001 frames, more than the 1080000 a replay slot keeps"), std::string::npos) << o.err;
    EXPECT_EQ(fs::file_size(save), before);

    // A save it cannot read is refused as run --save refuses it, not
    // replaced by a new file holding the one slot.
    ASSERT_EQ(RunSim({"export", "--save", save, "--slot", "0", "--out", Path("g0.vrp")}).code, 0);
    std::ofstream(Path("huge.sav")).put('x');
    fs::resize_file(Path("huge.sav"), kMaxSaveBytes + 1);
    o = RunSim({"import", "--save", Path("huge.sav"), "--slot", "1", "--in", Path("g0.vrp")});
    EXPECT_EQ(o.code, 2);
    EXPECT_NE(o.err.find("cannot use save file '" + Path("huge.sav") + "': it is larger than 43200617 bytes"),
              std::string::npos)
        << o.err;
    EXPECT_EQ(fs::file_size(Path("huge.sav")), kMaxSaveBytes + 1);
    EXPECT_FALSE(fs::exists(Path("huge.sav.bak")));
}

// An import while a game holds the save waits for it (and stores its slot
// once the game lets go), or gives up with a message: never a lost slot.
TEST_F(RunnerFiles, ImportWaitsForTheGamesLockOrGivesUp) {
    const std::string save = Path("global.sav");
    fs::copy_file(fs::path(VELMORA_SOURCE_DIR) / "tests/data/golden.sav", save);
    ASSERT_EQ(RunSim({"export", "--save", save, "--slot", "0", "--out", Path("g0.vrp")}).code, 0);
    const double wait = SaveLockWaitSeconds;
    {
        SaveLock game;
        ASSERT_EQ(game.Acquire(save, false), SaveLock::Held);
        SaveLockWaitSeconds = 0.2;
        SimOutcome o = RunSim({"import", "--save", save, "--slot", "4", "--in", Path("g0.vrp")});
        EXPECT_EQ(o.code, 2);
        EXPECT_NE(o.err.find("'" + save + "' is in use by another Velmora; waiting for it"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("is still in use by another Velmora (it holds '" + save + ".lock'); nothing was written"),
                  std::string::npos)
            << o.err;
    }
    SaveLockWaitSeconds = wait;
    ReplaySlots[4] = ReplaySlot{};
    ASSERT_EQ(RunSim({"import", "--save", save, "--slot", "4", "--in", Path("g0.vrp")}).code, 0);
    SimOutcome verify = RunSim({"verify", "--save", save, "--slot", "4"});
    EXPECT_EQ(verify.code, 0) << verify.err;
}

TEST_F(RunnerFiles, SmallerMistakesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"export", "--save", Path("none.sav"), "--slot", "0", "--out", Path("x.vrp")},
         "cannot read save file '" + Path("none.sav") + "': there is no such file"},
        {{"run", "--difficulty", "N", "--frames", "10", "--screenshot", "11:" + Path("late.png")},
         "--screenshot frame 11 is past --frames 10"},
        {{"run", "--difficulty", "N", "--difficulty", "H"}, "--difficulty is given more than once"},
        {{"run", "--difficulty=N", "--frames", "5", "--frames=6"}, "--frames is given more than once"},
        {{"export", "--save", Path("a.sav"), "--save", Path("b.sav"), "--slot", "0", "--out", Path("x.vrp")},
         "--save is given more than once"},
        {{"import", "--save", Path("a.sav"), "--slot", "0", "--in", Path("x.vrp"), "--in=" + Path("y.vrp")},
         "--in is given more than once"},
    };
    for (const Case& c : cases) {
        SimOutcome o = RunSim(c.args);
        EXPECT_EQ(o.code, 2) << c.message;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    EXPECT_FALSE(fs::exists(Path("late.png")));
    EXPECT_FALSE(fs::exists(Path("x.vrp")));

    // A run that ends by itself before a screenshot's frame says so.
    SimOutcome early = RunSim({"run", "--practice", "mid", "--difficulty", "N", "--bot", "steady", "--out",
                               Path("p.vrp"), "--screenshot", "99999:" + Path("never.png")});
    EXPECT_EQ(early.code, 2);
    EXPECT_NE(early.err.find("screenshot '" + Path("never.png") + "' not written: the run ended at frame"),
              std::string::npos)
        << early.err;
}

}  // namespace
