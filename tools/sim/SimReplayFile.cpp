// velmora-sim and replay files: export a slot to a file, import a file into a
// slot, play or verify a file, and record a practice fight into one.
#include <algorithm>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "core/FileWrite.h"
#include "core/ReplayFile.h"
#include "core/Save.h"
#include "core/SaveLock.h"
#include "game/PlaybackSource.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "tools/sim/Sim.h"
#include "tools/sim/SimFrames.h"
#include "tools/sim/SimSave.h"

namespace {
const char* const kUsage =
    "usage: velmora-sim export --save FILE --slot K --out RUN.vrp\n"
    "       velmora-sim import --save FILE --slot K --in RUN.vrp\n"
    "       velmora-sim play --replay RUN.vrp [--snapshot LIST] [--hash-every K] [--screenshot FRAME:FILE.png]\n"
    "       velmora-sim verify --replay RUN.vrp\n"
    "       velmora-sim run --practice BOSS[:ATTACK] --difficulty N|H|EX [--out RUN.vrp] [--seed S]\n"
    "                       [--input FILE | --bot NAME] [--frames N] [--invincible] [...]\n";

bool HasOption(const std::vector<std::string>& args, const std::string& name) {
    return std::any_of(args.begin(), args.end(),
                       [&](const std::string& a) { return a == name || a.rfind(name + "=", 0) == 0; });
}

// Takes `--name VALUE` or `--name=VALUE` out of args; false when absent.
bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            value = args[i + 1];
            args.erase(args.begin() + i, args.begin() + i + 2);
        } else if (args[i].rfind(name + "=", 0) == 0) {
            value = args[i].substr(name.size() + 1);
            args.erase(args.begin() + i);
        } else {
            continue;
        }
        if (HasOption(args, name)) {
            error = name + " is given more than once";
            return false;
        }
        return true;
    }
    return false;
}

// The rest of the options, checked by the runner's own parser as `command`
// would take them (with `extra` in front).
bool ParseRest(const std::string& command, std::vector<std::string> extra, const std::vector<std::string>& rest,
               SimOptions& o, std::string& error) {
    std::vector<std::string> words{"velmora-sim", command};
    words.insert(words.end(), extra.begin(), extra.end());
    words.insert(words.end(), rest.begin(), rest.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return ParseSimArgs(static_cast<int>(argv.size()), argv.data(), o, error);
}

int Usage(std::ostream& err, const std::string& error) {
    err << "velmora-sim: " << error << '\n' << kUsage;
    return 2;
}

// The save file and slot of export and import.
bool SaveAndSlot(std::vector<std::string>& args, std::string& save, int& slot, std::string& error) {
    std::string slotText;
    if (!TakeOption(args, "--save", save, error) || save.empty()) {
        if (error.empty()) error = "--save FILE is required";
        return false;
    }
    if (!TakeOption(args, "--slot", slotText, error)) {
        if (error.empty()) error = "--slot K is required";
        return false;
    }
    if (slotText.size() != 1 || slotText[0] < '0' || slotText[0] > '4') {
        error = "bad value '" + slotText + "' for --slot (a replay slot 0 to 4)";
        return false;
    }
    slot = slotText[0] - '0';
    return true;
}

int PlayFile(const SimOptions& o, const ReplayFile& file, std::ostream& out, std::ostream& err, SimResult* result,
             uint32_t* lastScore);

// Plays `file` back without a word and keeps its final state hash in it.
bool FinalHashOf(ReplayFile& file, std::ostream& err) {
    SimOptions o;
    o.wantFinalHash = true;
    SimResult r;
    std::ostringstream quiet;
    if (PlayFile(o, file, quiet, err, &r, nullptr) != 0 || !r.hasFinalHash) {
        err << "velmora-sim: the replay could not be played to its end\n";
        return false;
    }
    file.hasFinalHash = true;
    file.finalHash = r.finalHash;
    return true;
}

int Export(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    std::string save, path, error;
    int slot = 0;
    if (!SaveAndSlot(args, save, slot, error)) return Usage(err, error);
    if (!TakeOption(args, "--out", path, error) || path.empty()) return Usage(err, error.empty() ? "--out FILE is required" : error);
    if (!args.empty()) return Usage(err, "unknown option '" + args[0] + "'");
    if (const std::string problem = LoadCommandSave(save, false, err); !problem.empty()) {
        err << "velmora-sim: " << problem << '\n';
        return 2;
    }
    const ReplaySlot& s = ReplaySlots[slot];
    if (s.Empty()) {
        err << "velmora-sim: slot " << slot << " of '" << save << "' holds no replay\n";
        return 2;
    }
    if (s.difficultyCode < 1 || s.difficultyCode > 3) {
        err << "velmora-sim: slot " << slot << " of '" << save << "' has no difficulty a replay file can name\n";
        return 2;
    }
    // A slot keeps no state hash: the file gets the one its playback ends
    // with, so a later build that plays it otherwise is caught.
    ReplayFile file = ReplayFileFromSlot(s);
    if (!FinalHashOf(file, err)) return 2;
    // Never over the save it reads, whatever name reaches it.
    if (!WriteReplayFile(path, file, error, {save})) {
        err << "velmora-sim: " << error << '\n';
        return 2;
    }
    out << "{\"type\":\"export\",\"slot\":" << slot << ",\"frames\":" << std::min(s.inputs.size(), s.seeds.size())
        << ",\"file\":\"" << path << "\"}\n";
    return 0;
}

int Import(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    std::string save, path, error;
    int slot = 0;
    if (!SaveAndSlot(args, save, slot, error)) return Usage(err, error);
    if (!TakeOption(args, "--in", path, error) || path.empty()) return Usage(err, error.empty() ? "--in FILE is required" : error);
    if (!args.empty()) return Usage(err, "unknown option '" + args[0] + "'");
    // Everything is checked before the save file is opened for writing.
    ReplayFile file;
    if (!ReadReplayFile(path, file, error)) {
        err << "velmora-sim: " << error << "; '" << save << "' is unchanged\n";
        return 2;
    }
    if (file.IsPractice()) {
        err << "velmora-sim: '" << path << "' is a practice replay, which no slot can hold (watch it with "
            << "velmora --replay); '" << save << "' is unchanged\n";
        return 2;
    }
    // A slot keeps at most kMaxReplayFrames: a longer file would be cut and
    // then fail to verify.
    if (file.record.inputs.size() > kMaxReplayFrames) {
        err << "velmora-sim: '" << path << "' holds " << file.record.inputs.size() << " frames, more than the "
            << kMaxReplayFrames << " a replay slot keeps; '" << save << "' is unchanged\n";
        return 2;
    }
    // The save never replaces the replay file it takes the slot from.
    if (std::string real, why; !ResolveWriteTarget(save, real, why, {path})) {
        err << "velmora-sim: cannot use save file '" << save << "': " << why << "; nothing was imported\n";
        return 2;
    }
    // A game or another command may be writing the same file: hold its lock
    // from reading to writing, or nobody keeps what the other wrote.
    SaveLock lock;
    if (!LockSaveForChange(lock, save, err, error)) {
        err << "velmora-sim: " << error << '\n';
        return 2;
    }
    if (const std::string problem = LoadCommandSave(save, true, err); !problem.empty()) {
        err << "velmora-sim: " << problem << "; it is unchanged\n";
        return 2;
    }
    ReplaySlots[slot] = file.record;
    if (WriteSave() != 0) {
        err << "velmora-sim: could not write save file '" << save << "'\n";
        return 2;
    }
    out << "{\"type\":\"import\",\"slot\":" << slot << ",\"frames\":" << file.record.inputs.size() << "}\n";
    return 0;
}

// Plays `file` back as `velmora --replay` starts it.
int PlayFile(const SimOptions& o, const ReplayFile& file, std::ostream& out, std::ostream& err, SimResult* result,
             uint32_t* lastScore) {
    SimOptions p = o;
    p.command = "run";
    p.savePath.clear();
    p.slot = -1;
    p.difficulty = file.record.difficultyCode - 1;
    p.stage = file.start == StartStage2 ? 2 : 1;
    p.practice = PracticeFightOfStart(file.start);
    p.practiceAttack = PracticeAttackOfStart(file.start);
    p.playbackSlot = kFilePlaybackSlot;
    p.frames = static_cast<int64_t>(file.record.inputs.size()) + 1;
    p.afterFrame = [&](int64_t frame, scGame& game) {
        if (lastScore) *lastScore = game.score;
        if (o.afterFrame) o.afterFrame(frame, game);
    };
    PlaybackFile = file;
    const int rc = SimRun(p, out, err, result);
    PlaybackFile = ReplayFile{};
    return rc;
}

int PlayOrVerify(const std::string& command, std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    std::string path, error;
    if (!TakeOption(args, "--replay", path, error) || path.empty()) return Usage(err, error.empty() ? "--replay needs a file" : error);
    if (HasOption(args, "--save") || HasOption(args, "--slot"))
        return Usage(err, "--replay FILE and --save/--slot exclude each other");
    SimOptions o;
    if (!ParseRest(command, {"--save", "/dev/null/velmora-sim.sav", "--slot", "0"}, args, o, error))
        return Usage(err, error);
    ReplayFile file;
    if (!ReadReplayFile(path, file, error)) {
        err << "velmora-sim: " << error << '\n';
        return 2;
    }
    if (command == "play") return PlayFile(o, file, out, err, nullptr, nullptr);

    SimResult r;
    uint32_t score = 0;
    o.wantFinalHash = file.hasFinalHash;
    if (int rc = PlayFile(o, file, out, err, &r, &score); rc != 0) return rc;
    const int64_t recorded = static_cast<int64_t>(file.record.inputs.size());
    const bool reachedEnd = r.finished && r.replayFrame >= recorded;
    // A run's recorded score is the one its end-of-run screen made; a
    // practice keeps the score as it stood when the fight ended.
    const uint32_t reached = file.IsPractice() ? score : r.finalScore;
    // A file of version 1 carries no hash: the score alone decides.
    const bool sameEnd = !file.hasFinalHash || (r.hasFinalHash && r.finalHash == file.finalHash);
    const bool ok = reachedEnd && reached == file.record.score && sameEnd;
    out << "{\"type\":\"verify\",\"ok\":" << (ok ? "true" : "false") << ",\"frame\":" << r.framesRun
        << ",\"recordedFrames\":" << recorded << ",\"score\":" << reached << ",\"recordedScore\":" << file.record.score;
    if (file.hasFinalHash)
        out << ",\"hash\":\"" << HexHash(r.finalHash) << "\",\"recordedHash\":\"" << HexHash(file.finalHash) << '"';
    out << "}\n";
    return ok ? 0 : 1;
}

int RunPractice(std::vector<std::string> args, std::ostream& out, std::ostream& err) {
    std::string fightName, path, error;
    if (!TakeOption(args, "--practice", fightName, error)) return Usage(err, error);
    int fight = PracticeNone, attack = 0;
    if (!ParsePracticeName(fightName, -1, fight, attack, error)) return Usage(err, error);
    // Without --out the practice plays and prints, and writes nothing.
    if (TakeOption(args, "--out", path, error) && path.empty()) return Usage(err, "--out needs a file");
    if (!error.empty()) return Usage(err, error);
    for (const char* other : {"--stage", "--start-frame", "--save", "--slot", "--from-logo", "--test-enemy"})
        if (HasOption(args, other)) return Usage(err, std::string(other) + " is not an option of a practice");
    SimOptions o;
    if (!ParseRest("run", {}, args, o, error)) return Usage(err, error);
    if (!ParsePracticeName(fightName, o.difficulty, fight, attack, error)) return Usage(err, error);
    o.practice = fight;
    o.practiceAttack = attack;
    // Checked before the fight is played: a run for nothing otherwise.
    std::string real, why;
    const std::vector<std::string> reads = o.inputPath.empty() ? std::vector<std::string>{} : std::vector{o.inputPath};
    if (!path.empty() && !ResolveWriteTarget(path, real, why, reads)) {
        err << "velmora-sim: cannot write replay file '" << path << "': " << why << '\n';
        return 2;
    }
    o.wantFinalHash = true;
    SimResult r;
    uint32_t score = 0;
    o.afterFrame = [&](int64_t, scGame& game) { score = game.score; };
    const int rc = SimRun(o, out, err, &r);
    if (rc != 0) return rc;
    if (r.inputLog.empty()) {
        err << "velmora-sim: the practice played no frame\n";
        return 2;
    }
    if (path.empty()) return 0;
    ReplayFile file = PracticeReplay(fight, attack, o.difficulty, score, r.inputLog, r.seedLog);
    file.hasFinalHash = r.hasFinalHash;
    file.finalHash = r.finalHash;
    if (!WriteReplayFile(path, file, error, reads)) {
        err << "velmora-sim: " << error << '\n';
        return 2;
    }
    return 0;
}
}  // namespace

bool SimReplayFileCommand(int argc, char** argv, std::ostream& out, std::ostream& err, int& rc) {
    if (argc < 2) return false;
    const std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "export") rc = Export(args, out, err);
    else if (command == "import") rc = Import(args, out, err);
    else if ((command == "play" || command == "verify") && HasOption(args, "--replay")) rc = PlayOrVerify(command, args, out, err);
    else if (command == "run" && HasOption(args, "--practice")) rc = RunPractice(args, out, err);
    else return false;
    return true;
}
