// The runner and the game's start-up under files they did not make: devices,
// directories, FIFOs, unreadable and oversized files, screenshots that cannot
// be written, and two processes sharing one save file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Save.h"
#include "core/SaveLock.h"
#include "core/Settings.h"
#include "support/GameFixture.h"
#include "support/SimCall.h"
#include "support/SimDirFixture.h"
#include "tools/sim/SimFrames.h"

// The current environment, passed on to posix_spawn so that children run with the test's
// environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

const char kThroughOpening[] = "2 -\n1 Shot\n1 -\n1 Shot\n";

class SimFiles : public SimDirFixture {
protected:
    // Hostile things at `name`, made on demand.
    std::string Directory(const std::string& name) const {
        fs::create_directory(Path(name));
        return Path(name);
    }
    std::string LinkTo(const std::string& name, const char* target) const {
        fs::create_symlink(target, Path(name));
        return Path(name);
    }
    std::string Fifo(const std::string& name) const {
        EXPECT_EQ(::mkfifo(Path(name).c_str(), 0644), 0);
        return Path(name);
    }
    // Writes one byte and then extends the file with resize_file to the given size, producing a
    // file of any length without writing its contents.
    std::string Sparse(const std::string& name, uintmax_t size) const {
        std::ofstream(Path(name)).put('1');
        fs::resize_file(Path(name), size);
        return Path(name);
    }
    static std::vector<uint8_t> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static std::string Text(const std::string& path) {
        const std::vector<uint8_t> b = Bytes(path);
        return std::string(b.begin(), b.end());
    }
    // Clears every global slot before parsing, so that afterwards ReplaySlots holds only what this
    // file contains.
    static void ReadSave(const std::string& path) {
        for (ReplaySlot& s : ReplaySlots) s = ReplaySlot{};
        const std::vector<uint8_t> bytes = Bytes(path);
        ParseSave(bytes.data(), bytes.size());
    }
};

const fs::path kSim = fs::path(VELMORA_BINARY_DIR) / "velmora-sim";

// Runs the runner binary with args. Stdout is discarded and stderr goes to log, truncated first.
// argv points into `all`, which must outlive posix_spawn. Returns -1 if the spawn fails.
pid_t Spawn(const std::vector<std::string>& args, const std::string& log) {
    std::vector<char*> argv;
    std::vector<std::string> all = args;
    all.insert(all.begin(), kSim.string());
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&io, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&io);
    return pid;
}

// Returns the child's exit code, 128 plus the signal number if it was killed, or -1 if waitpid
// fails.
int Wait(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct HostileCase {
    const char* what;
    std::string path;
    std::string message;
};

TEST_F(SimFiles, InputScriptsThatAreNotScriptsExitWithTwoAndSayWhy) {
    const HostileCase cases[] = {
        {"a device", "/dev/zero", "it is not a regular file"},
        {"a directory", Directory("scripts"), "it is a directory"},
        {"a FIFO", Fifo("pipe"), "it is not a regular file"},
        {"missing", Path("none.txt"), "there is no such file"},
        {"too large", Sparse("huge.txt", kMaxScriptBytes + 1), "it is larger than 67108864 bytes"},
    };
    for (const HostileCase& c : cases) {
        // Each bad script is tried both from a direct start and from the logo, since both paths
        // read --input.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"run", "--difficulty", "N", "--frames", "5", "--input", c.path},
              std::vector<std::string>{"run", "--from-logo", "--frames", "5", "--input", c.path}}) {
            SimOutcome o = RunSim(args);
            EXPECT_EQ(o.code, 2) << c.what;
            EXPECT_NE(o.err.find("cannot read input script '" + c.path + "': " + c.message), std::string::npos)
                << c.what << ": " << o.err;
            // Empty stdout shows that the refusal comes before any frame is played.
            EXPECT_TRUE(o.out.empty()) << c.what << ": nothing is played";
        }
    }
    // Exactly at the limit is still read (and parsed: one blank line).
    const std::string limit = Path("limit.txt");
    // A file of exactly kMaxScriptBytes spaces, one byte below the Sparse case above, must be
    // accepted.
    std::ofstream(limit) << std::string(kMaxScriptBytes, ' ');
    EXPECT_EQ(RunSim({"run", "--difficulty", "N", "--frames", "2", "--input", limit}).code, 0);
}

TEST_F(SimFiles, SaveFilesARunCannotStoreIntoExitBeforeTheRun) {
    const HostileCase cases[] = {
        {"a full device", "/dev/full", "cannot use save file '/dev/full': it is not a regular file"},
        {"a directory", Directory("saves"), "cannot use save file '" + Path("saves") + "': it is a directory"},
        {"a read that fails", LinkTo("mem.sav", "/proc/self/mem"),
         "cannot use save file '" + Path("mem.sav") + "': it cannot be read (Input/output error)"},
        {"too large", Sparse("huge.sav", kMaxSaveBytes + 1),
         "cannot use save file '" + Path("huge.sav") + "': it is larger than 43200617 bytes"},
        {"no folder", Path("none/x.sav"),
         "could not write save file '" + Path("none/x.sav") + "': there is no folder '" + Path("none") + "'"},
    };
    for (const HostileCase& c : cases) {
        SimOutcome o = RunSim({"run", "--difficulty", "N", "--frames", "5", "--save", c.path, "--slot", "0"});
        EXPECT_EQ(o.code, 2) << c.what;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
        EXPECT_TRUE(o.out.empty()) << c.what << ": nothing is played";
    }
    // The directory stays empty and the oversized file keeps its size, which shows that the
    // refused runs wrote nothing.
    EXPECT_TRUE(fs::is_empty(Path("saves")));
    EXPECT_EQ(fs::file_size(Path("huge.sav")), kMaxSaveBytes + 1);
}

TEST_F(SimFiles, PlayAndVerifySayWhatIsWrongWithTheFile) {
    std::vector<HostileCase> cases = {
        {"missing", Path("none.sav"), "cannot read save file '" + Path("none.sav") + "': there is no such file"},
        {"a directory", Directory("saves"), "cannot read save file '" + Path("saves") + "': it is a directory"},
        {"a device", "/dev/zero", "cannot read save file '/dev/zero': it is not a regular file"},
        {"a read that fails", LinkTo("mem.sav", "/proc/self/mem"),
         "cannot read save file '" + Path("mem.sav") + "': it cannot be read (Input/output error)"},
    };
    const std::string locked = Script("locked.sav", "x");
    fs::permissions(locked, fs::perms::none);
    // Added only when access() really denies reading, because a process running as root can read
    // the file despite the permissions.
    if (::access(locked.c_str(), R_OK) != 0)   // root reads it anyway
        cases.push_back({"no read permission", locked,
                         "cannot read save file '" + locked + "': it cannot be opened (Permission denied)"});
    for (const HostileCase& c : cases) {
        for (const char* command : {"play", "verify"}) {
            SimOutcome o = RunSim({command, "--save", c.path, "--slot", "0"});
            EXPECT_EQ(o.code, 2) << command << ", " << c.what;
            EXPECT_NE(o.err.find(c.message), std::string::npos) << command << ", " << c.what << ": " << o.err;
            // A file that cannot be read must be reported as such, never as an empty slot.
            EXPECT_EQ(o.err.find("holds no replay"), std::string::npos) << command << ", " << c.what;
        }
    }

    // A damaged file is named as such, and a whole slot in it still plays.
    const std::string save = Path("damaged.sav");
    const std::string script = Script("run.txt", std::string(kThroughOpening) + "80 Shot+Left\n");
    ASSERT_EQ(RunSim({"run", "--difficulty", "H", "--input", script, "--frames", "60", "--save", save, "--slot", "2"})
                  .code,
              0);
    // Appends three stray bytes after the last slot; this is the count named in the expected
    // warning.
    std::ofstream(save, std::ios::app) << "abc";
    for (const char* command : {"play", "verify"}) {
        SimOutcome o = RunSim({command, "--save", save, "--slot", "2"});
        // Exit code 0 means the trailing bytes only cause a warning, and slot 2 still plays and
        // verifies.
        EXPECT_EQ(o.code, 0) << command << ": " << o.err;
        EXPECT_NE(o.err.find("save file '" + save + "' has 3 bytes after its last replay slot"), std::string::npos)
            << o.err;
    }
    SimOutcome empty = RunSim({"play", "--save", save, "--slot", "0"});
    EXPECT_EQ(empty.code, 2);
    EXPECT_NE(empty.err.find("slot 0 of '" + save + "' holds no replay"), std::string::npos) << empty.err;
}

TEST_F(SimFiles, ScreenshotsThatCannotBeWrittenExitWithTwo) {
    const HostileCase cases[] = {
        {"a directory", Directory("shots"), "cannot write screenshot '" + Path("shots") + "': it is a directory"},
        {"a full device", "/dev/full", "cannot write screenshot '/dev/full': it is not a regular file"},
        {"no folder", Path("none/s.png"),
         "cannot write screenshot '" + Path("none/s.png") + "': there is no folder '" + Path("none") + "'"},
        // The folder is there but takes no new files: found only when written.
        {"a folder that refuses files", "/proc/self/shot.png", "could not write screenshot '/proc/self/shot.png'"},
    };
    for (const HostileCase& c : cases) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"run", "--difficulty", "N", "--frames", "3", "--screenshot", "2:" + c.path},
              std::vector<std::string>{"run", "--from-logo", "--frames", "3", "--screenshot", "2:" + c.path}}) {
            SimOutcome o = RunSim(args);
            // args[1] tells the direct run from the --from-logo run in the failure message.
            EXPECT_EQ(o.code, 2) << c.what << " " << args[1];
            EXPECT_NE(o.err.find(c.message), std::string::npos) << c.what << ": " << o.err;
        }
    }
    // The refused screenshot must not leave a file inside the directory.
    EXPECT_TRUE(fs::is_empty(Path("shots")));
    // A screenshot that can be written still is, beside the failing one (in a
    // process of its own: a picture needs the platform as the runner starts it).
    const pid_t both = Spawn({"run", "--difficulty", "N", "--frames", "3", "--screenshot", "2:" + Path("ok.png"),
                              "--screenshot", "3:/proc/self/late.png"},
                             Path("both.log"));
    ASSERT_GT(both, 0);
    EXPECT_EQ(Wait(both), 2);
    // rfind with position 0 succeeds only if the log starts with this message, so nothing may be
    // printed before it.
    EXPECT_EQ(Text(Path("both.log")).rfind("velmora-sim: could not write screenshot '/proc/self/late.png': ", 0), 0u)
        << Text(Path("both.log"));
    ASSERT_TRUE(fs::exists(Path("ok.png")));
    // A file of more than 1000 bytes shows that a real picture was written, not an empty or
    // truncated file.
    EXPECT_GT(fs::file_size(Path("ok.png")), 1000u);
}

// ---- Two processes and one save file --------------------------------------

// Without the lock, two runs storing into one file at once lost one of the
// two replays most of the time, both reporting success.
TEST_F(SimFiles, TwoRunsStoringIntoOneFileAtOnceKeepBothReplays) {
    ASSERT_TRUE(fs::exists(kSim));
    // Eight rounds, because a lost replay shows up only on some interleavings of the two
    // processes.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        const std::string save = Path("shared" + std::to_string(round) + ".sav");
        const pid_t a = Spawn({"run", "--difficulty", "N", "--frames", "40", "--save", save, "--slot", "0"},
                              Path("a.log"));
        const pid_t b = Spawn({"run", "--difficulty", "EX", "--frames", "70", "--save", save, "--slot", "1"},
                              Path("b.log"));
        ASSERT_GT(a, 0);
        ASSERT_GT(b, 0);
        EXPECT_EQ(Wait(a), 0) << Text(Path("a.log"));
        EXPECT_EQ(Wait(b), 0) << Text(Path("b.log"));
        ReadSave(save);
        // Each run's frame count gives its slot a distinct input count, 40 and 70, so both replays
        // are seen to be present in their own slots.
        EXPECT_EQ(ReplaySlots[0].inputs.size(), 40u);
        EXPECT_EQ(ReplaySlots[1].inputs.size(), 70u);
    }
}

// A run that ends while the game holds its save file waits for it, says so,
// and stores its slot once the game lets go.
TEST_F(SimFiles, RunStoringIntoAHeldFileWaitsForIt) {
    ASSERT_TRUE(fs::exists(kSim));
    const std::string save = Path("held.sav");
    auto game = std::make_unique<SaveLock>();
    // Held means this process now holds the save's lock, so the spawned run finds the file in use.
    ASSERT_EQ(game->Acquire(save, false), SaveLock::Held);
    const pid_t run = Spawn({"run", "--difficulty", "H", "--frames", "50", "--save", save, "--slot", "4"},
                            Path("run.log"));
    ASSERT_GT(run, 0);
    const std::string waiting = "velmora-sim: '" + save + "' is in use by another Velmora; waiting for it\n";
    // Wait for the runner to get there, however loaded the machine.
    for (int i = 0; i < 6000 && Text(Path("run.log")) != waiting; ++i) ::usleep(10000);
    const std::string told = Text(Path("run.log"));
    // Checked while the lock is still held: the file must not exist before the release.
    const bool stored = fs::exists(save);
    // Destroying the lock lets the waiting run go on to store its slot.
    game.reset();
    EXPECT_EQ(Wait(run), 0) << Text(Path("run.log"));
    EXPECT_EQ(told, waiting);
    EXPECT_FALSE(stored) << "stored while the game held the file";
    ReadSave(save);
    EXPECT_EQ(ReplaySlots[4].inputs.size(), 50u);
}

// The game's start-up (the runner's --from-logo) over a damaged save, and
// while another process holds the folder's save: it plays, says so, and
// writes nothing; once the other lets go, it saves again.
TEST_F(SimFiles, StartUpKeepsADamagedSaveAndASecondInstancePlaysWithoutSaving) {
    ASSERT_TRUE(fs::exists(kSim));
    // Logo and the whole first-start story: its end writes the save file.
    Script("story.txt", "2700 -\n");
    // The cd makes the runner use global.sav in the test directory under its relative name. 2>&1
    // >/dev/null sends stderr into the pipe and discards stdout, so the lambda collects only the
    // messages.
    const std::string command = "cd '" + dir + "' && '" + kSim.string() +
                                "' run --from-logo --input story.txt --frames 2700 2>&1 >/dev/null";
    auto run = [&]() {
        std::string out;
        FILE* p = ::popen(command.c_str(), "r");
        std::array<char, 4096> buf;
        for (size_t n; p && (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
        const int status = p ? ::pclose(p) : -1;
        // The exit code is -1 when popen failed or the child did not exit normally.
        return std::make_pair(out, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    };
    const std::string save = Path("global.sav");
    // The first start over a file the game did not write whole: told, kept.
    std::ofstream(save) << "not a save";
    {
        const auto [err, code] = run();
        EXPECT_EQ(code, 0) << err;
        // "not a save" is 10 bytes long, which is why the file is reported as cut short at byte
        // 10.
        EXPECT_EQ(err,
                  "velmora-sim: 'global.sav' is cut short at byte 10; starting without what could not be read; "
                  "the file is kept as a .bak file before anything is written over it\n"
                  "velmora-sim: kept the old 'global.sav' as 'global.sav.bak'\n");
        EXPECT_EQ(Text(Path("global.sav.bak")), "not a save");
        ReadSave(save);
        EXPECT_EQ(StorySeen, 1);
        // Resets StorySeen, a global, after the check, so the later blocks start from zero.
        StorySeen = 0;
        // Both files are removed so the next block starts with no save and no backup.
        fs::remove(save);
        fs::remove(Path("global.sav.bak"));
    }
    {
        SaveLock first;
        ASSERT_EQ(first.Acquire(save, false), SaveLock::Held);
        const auto [err, code] = run();
        EXPECT_EQ(code, 0) << err;
        EXPECT_NE(err.find("another Velmora is running with 'global.sav' (it holds 'global.sav.lock'): "
                           "this one plays without saving"),
                  std::string::npos)
            << err;
        // While another process holds the lock, the story's end must not create the save file.
        EXPECT_FALSE(fs::exists(save)) << "the story's end wrote the save";
    }
    // The lock from the block above was released when its scope ended, so this run saves again and
    // prints nothing on stderr.
    const auto [err, code] = run();
    EXPECT_EQ(code, 0) << err;
    EXPECT_TRUE(err.empty()) << err;
    ReadSave(save);
    EXPECT_EQ(StorySeen, 1);
    StorySeen = 0;
}

}  // namespace
