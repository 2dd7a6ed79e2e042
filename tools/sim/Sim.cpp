/*
 * Runs the game headless from the command line. SimMain dispatches to play, verify, a
 * whole-program run, or SimRun once ParseSimArgs has filled SimOptions. SimRun starts the
 * platform, builds the game with BeginRun, and then steps it one frame at a time. Each frame's
 * input comes from a script cursor or a bot through HoldKeysFor, and JSON lines for practice,
 * search and end are written to out. A live run given --save is stored into its slot after the
 * loop. The process-wide globals it sets, such as PlaybackSlot and SimInvincible, are put back
 * before it returns.
 */
#include "tools/sim/Sim.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/Scene.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/OptionArg.h"
#include "core/ReplaySeeds.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "game/Dialogue.h"
#include "game/PlaybackSource.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "tools/sim/Bot.h"
#include "tools/sim/BotSearch.h"
#include "tools/sim/InputScript.h"
#include "tools/sim/SimFrames.h"
#include "tools/sim/SimSave.h"
#include "tools/sim/StateDump.h"
#include "tools/sim/TestEnemy.h"

// Printed for --help and after every argument error.
const char* const SimUsage =
    "usage: velmora-sim run --difficulty N|H|EX [--stage 1|2] [--seed S|fresh] [--input FILE]\n"
    "                       [--frames N] [--snapshot LIST] [--hash-every K]\n"
    "                       [--screenshot FRAME:FILE.png] [--start-frame F] [--invincible]\n"
    "                       [--test-enemy] [--bot steady|random|search] [--save FILE --slot K]\n"
    "       velmora-sim run --from-logo [--seed S|fresh] [--input FILE] [--frames N] [--snapshot LIST]\n"
    "                       [--hash-every K] [--screenshot FRAME:FILE.png]\n"
    "       velmora-sim play --save FILE --slot K [--snapshot LIST] [--hash-every K]\n"
    "                       [--screenshot FRAME:FILE.png] [--invincible] [--test-enemy]\n"
    "       velmora-sim verify --save FILE --slot K [--invincible] [--test-enemy]\n";

namespace {
// The upper bound for every frame-valued option.
constexpr int64_t kMaxFrames = 1000000000;

// A whole decimal number in [lo, hi], nothing else.
bool ParseNumber(std::string_view text, int64_t lo, int64_t hi, int64_t& value) {
    // A leading '-' is refused here because from_chars accepts it for signed types. Trailing text
    // such as "12x" fails the ptr check, and values beyond int64 fail through ec.
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    int64_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size() || v < lo || v > hi) return false;
    value = v;
    return true;
}

// Appends to `frames`, then sorts it and removes repeats: "30,10,30" gives 10, 30. An empty piece,
// as in "10,,20", fails, leaving the pieces before it appended.
bool ParseFrameList(std::string_view text, std::vector<int64_t>& frames) {
    while (true) {
        size_t comma = text.find(',');
        int64_t f = 0;
        if (!ParseNumber(text.substr(0, comma), 1, kMaxFrames, f)) return false;
        frames.push_back(f);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    return true;
}

// kRunOptions is every option the runner knows. The lists after it are the subsets accepted by run
// --from-logo, play and verify.
constexpr const char* kRunOptions[] = {"--difficulty", "--stage", "--seed", "--input", "--frames",
                                       "--snapshot", "--hash-every", "--screenshot", "--start-frame",
                                       "--invincible", "--test-enemy", "--bot", "--save", "--slot", "--from-logo"};
constexpr const char* kProgramOptions[] = {"--from-logo", "--seed", "--input", "--frames", "--snapshot",
                                           "--hash-every", "--screenshot"};
constexpr const char* kPlayOptions[] = {"--save", "--slot", "--snapshot", "--hash-every", "--screenshot",
                                        "--invincible", "--test-enemy"};
constexpr const char* kVerifyOptions[] = {"--save", "--slot", "--invincible", "--test-enemy"};

template <size_t N>
bool Among(const char* const (&list)[N], const std::string& arg) {
    for (const char* name : list)
        if (arg == name) return true;
    return false;
}

// An option the runner knows that the command does not take.
bool NotForCommand(const SimOptions& o, const std::string& arg) {
    // A plain run, without --from-logo, accepts every known option.
    if (!Among(kRunOptions, arg)) return false;   // unknown: reported as such
    if (o.command == "play") return !Among(kPlayOptions, arg);
    if (o.command == "verify") return !Among(kVerifyOptions, arg);
    return o.fromLogo && !Among(kProgramOptions, arg);
}
}  // namespace

// The static flag makes repeated calls in one process start the platform only once.
// SimStartPlatform itself starts it on each call.
void SimInitPlatform() {
    static bool done = false;
    if (done) return;
    done = true;
    SimStartPlatform();
}

void SimStartPlatform() {
    // Backend and display settings are chosen before InitPlatform, and the assets are loaded only
    // after it, with LoadCounter reset first.
    SetBackend(Backend::Headless);
    SetWaitVSync(false);
    SetWindowedMode(true);
    SetFilterMode(0);
    InitPlatform();
    SetDrawTarget(kBackBuffer);
    SetFontSize(16);
    LoadCounter = 0;
    LoadSoundEffects();
    LoadMusic();
    LoadImages();
}

// Maps the logical word through the configured key code of each button. Codes outside 0 to 255 are
// skipped, and all four pads are zeroed, so the keyboard state alone carries the word.
void HoldKeysFor(int buttons) {
    unsigned char keys[256] = {};
    for (int b = 0; b < ButtonCount; ++b) {
        int code = Input.config.keyCode[b];
        if ((buttons & ButtonBitOfIndex[b]) && code >= 0 && code < 256) keys[code] = 1;
    }
    InjectKeyboardState(keys);
    for (int pad = 1; pad <= 4; ++pad) InjectPadState(pad, 0);
}

// Values come either attached to the option, as SplitOptionValue separates them, or from the next
// argument.
bool ParseSimArgs(int argc, char** argv, SimOptions& o, std::string& error) {
    const std::string_view command = argc < 2 ? "" : argv[1];
    if (command != "run" && command != "play" && command != "verify") {
        error = argc < 2 ? "missing command (run, play or verify)" : "unknown command '" + std::string(command) + "'";
        return false;
    }
    o.command = command;
    // --from-logo changes what a run accepts, wherever it stands.
    for (int i = 2; i < argc; ++i)
        if (std::string_view(argv[i]) == "--from-logo") o.fromLogo = o.command == "run";
    bool slotGiven = false;
    std::set<std::string> given;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        const bool hasValue = SplitOptionValue(arg, value);
        // Which of two values would count is anybody's guess: say so.
        if (arg != "--screenshot" && Among(kRunOptions, arg) && !given.insert(arg).second) {
            error = arg + " is given more than once";
            return false;
        }
        auto needValue = [&]() -> bool {
            if (hasValue) return true;
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
            return true;
        };
        auto bad = [&](const char* what) {
            error = "bad value '" + value + "' for " + arg + " (" + what + ")";
            return false;
        };
        int64_t n = 0;
        // This is checked before any value is read, so a refused option never consumes the next
        // argument.
        if (NotForCommand(o, arg)) {
            error = arg + " is not an option of '" + o.command + (o.fromLogo ? " --from-logo'" : "'");
            return false;
        }
        if (arg == "--from-logo") {
            if (hasValue) {
                error = arg + " takes no value";
                return false;
            }
        } else if (arg == "--save") {
            if (!needValue()) return false;
            if (value.empty()) return bad("a file name");
            o.savePath = value;
        } else if (arg == "--slot") {
            if (!needValue()) return false;
            if (!ParseNumber(value, 0, 4, n)) return bad("a replay slot 0 to 4");
            o.slot = static_cast<int>(n);
            slotGiven = true;
        } else if (arg == "--invincible" || arg == "--test-enemy") {
            if (hasValue) {
                error = arg + " takes no value";
                return false;
            }
            (arg == "--invincible" ? o.invincible : o.testEnemy) = true;
        } else if (arg == "--difficulty") {
            if (!needValue()) return false;
            if (value == "N") o.difficulty = 0;
            else if (value == "H") o.difficulty = 1;
            else if (value == "EX") o.difficulty = 2;
            else return bad("N, H or EX");
        } else if (arg == "--stage") {
            if (!needValue()) return false;
            if (!ParseNumber(value, 1, 2, n)) return bad("1 or 2");
            o.stage = static_cast<int>(n);
        } else if (arg == "--seed") {
            if (!needValue()) return false;
            if (value == "fresh") {
                o.freshSeeds = true;
            } else {
                if (!ParseNumber(value, 0, 4294967295LL, n)) return bad("0 to 4294967295, or fresh");
                o.seed = static_cast<uint32_t>(n);
                o.freshSeeds = false;
            }
        } else if (arg == "--input") {
            if (!needValue()) return false;
            if (value.empty()) return bad("a file name");
            o.inputPath = value;
        } else if (arg == "--frames") {
            if (!needValue()) return false;
            if (!ParseNumber(value, 1, kMaxFrames, n)) return bad("a frame count from 1");
            o.frames = n;
        } else if (arg == "--snapshot") {
            if (!needValue()) return false;
            if (!ParseFrameList(value, o.snapshots)) return bad("frame numbers from 1, separated by commas");
        } else if (arg == "--hash-every") {
            if (!needValue()) return false;
            if (!ParseNumber(value, 1, kMaxFrames, n)) return bad("a frame count from 1");
            o.hashEvery = n;
        } else if (arg == "--screenshot") {
            if (!needValue()) return false;
            // The first colon splits the value, so "120:a:b.png" names frame 120 and file
            // "a:b.png". "120:" is refused because nothing follows the colon.
            size_t colon = value.find(':');
            if (colon == std::string::npos || colon + 1 >= value.size() ||
                !ParseNumber(std::string_view(value).substr(0, colon), 1, kMaxFrames, n))
                return bad("FRAME:FILE.png");
            o.screenshots.emplace_back(n, value.substr(colon + 1));
        } else if (arg == "--bot") {
            if (!needValue()) return false;
            // "search" has no MakeBot entry. Every other name is validated by building a bot and
            // discarding it.
            if (value != "search" && !MakeBot(value)) return bad(BotNames);
            o.bot = value;
        } else if (arg == "--start-frame") {
            if (!needValue()) return false;
            if (!ParseNumber(value, 1, kMaxFrames, n)) return bad("a timeline frame from 1");
            o.startFrame = n;
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    // These checks run after the loop, because options may come in any order.
    for (const auto& shot : o.screenshots)
        if (o.frames > 0 && shot.first > o.frames) {
            error = "--screenshot frame " + std::to_string(shot.first) + " is past --frames " + std::to_string(o.frames);
            return false;
        }
    // The check is true when exactly one of the two was given. An empty --save value was already
    // refused, so an empty path means --save was absent.
    if (o.savePath.empty() != !slotGiven) {
        error = "--save FILE and --slot K go together";
        return false;
    }
    if (o.command != "run" && o.savePath.empty()) {
        error = "'" + o.command + "' needs --save FILE --slot K";
        return false;
    }
    // The search looks for a run without hits; test enemies are not part
    // of the runs it plays.
    if (o.bot == "search" && (o.invincible || o.testEnemy)) {
        error = "--bot search plays without --invincible and --test-enemy";
        return false;
    }
    // The search plays its runs again from the start: they must meet the
    // same seeds each time.
    if (o.bot == "search" && o.freshSeeds) {
        error = "--bot search needs a numbered --seed, not fresh";
        return false;
    }
    // A negative difficulty means --difficulty was not given.
    if (o.command == "run" && !o.fromLogo && o.difficulty < 0) {
        error = "--difficulty N|H|EX is required (or --from-logo)";
        return false;
    }
    return true;
}

scGame* BeginRun(const SimOptions& o) {
    // Input is reset and read once before the run starts, then difficulty, playback and
    // invincibility globals are set, then seeds are chosen, and only then is the run or practice
    // started.
    ResetSimInput();
    UpdateInput();   // as at start-up: the first frame has a previous word
    Difficulty = o.difficulty;
    PlaybackSlot = o.playbackSlot;
    SimInvincible = o.invincible;
    // Only the conversations use it, each after setting it, but a run and
    // its replay in another process must hash alike from the first frame.
    DialogueCounter = 0;
    if (o.freshSeeds) UseFreshSeeds();
    else UseSeedChain(o.seed);
    int state = o.stage == 2 ? SceneGameStage2 : SceneGame;
    NextScene = state;
    scGame* game = o.practice ? StartPractice(o.practice, o.practiceAttack) : StartRun(state);
    // The first Update increments stageFrame and so evaluates startFrame.
    if (o.startFrame > 0) game->stageFrame = static_cast<int32_t>(o.startFrame - 1);
    return game;
}

int SimRun(const SimOptions& o, std::ostream& out, std::ostream& err, SimResult* result) {
    std::vector<InputStep> steps;
    // The script and the screenshot targets are checked before the platform starts, so bad input
    // fails fast with code 2.
    if (!LoadInputScript(o.inputPath, steps, err) || !CheckScreenshotTargets(o, err)) return 2;
    if (!o.savePath.empty() && o.playbackSlot == 0) {
        std::string error;
        // The input script, when given, is passed along as a file the run reads.
        const std::vector<std::string> reads = o.inputPath.empty() ? std::vector<std::string>{} : std::vector{o.inputPath};
        if (!CheckSaveTarget(o.savePath, reads, error)) {
            err << "velmora-sim: " << error << '\n';
            return 2;
        }
    }

    SimInitPlatform();
    // Held for the whole loop and released before the run is stored in its slot.
    std::optional<SavesOff> savesOff(std::in_place);
    std::unique_ptr<Bot> bot;
    // The search runs first, in forked processes that each call BeginRun on their own. This
    // process calls BeginRun only after it returns.
    if (o.bot == "search") {
        // The search plays in processes of its own; this one then plays the
        // words found through the ordinary loop below, which records them.
        SearchOutcome found;
        std::string error;
        if (!SearchRun(o, SearchPlan{}, found, error, &err)) {
            err << "velmora-sim: " << error << '\n';
            return 1;
        }
        out << "{\"type\":\"search\",\"frames\":" << found.words.size() << ",\"misses\":" << found.misses
            << ",\"bombs\":" << found.bombs << ",\"tries\":" << found.tries << ",\"backups\":" << found.backups
            << ",\"seconds\":" << found.seconds << "}\n";
        bot = MakeWordsBot(std::move(found.words));
    } else if (!o.bot.empty()) {
        // The seed reaches only the random bot. MakeBot builds the steady bot without it.
        bot = MakeBot(o.bot, o.seed);
    }
    scGame* game = BeginRun(o);

    if (const auto* practice = dynamic_cast<const scPractice*>(game); practice && practice->attack > 0)
        out << "{\"type\":\"practice\",\"boss\":" << practice->fight << ",\"attack\":" << practice->attack
            << ",\"phase\":" << game->bossPhaseId << ",\"leadInFrames\":" << practice->leadInFrames
            << ",\"stageFrame\":" << game->stageFrame << "}\n";
    FrameOutput output(o, out, err);
    InputCursor cursor(steps);
    const int64_t scriptFrames = ScriptFrames(steps);
    TestEnemySchedule testEnemies;
    int64_t limit = o.frames > 0 ? o.frames : kDefaultFrameLimit;
    int64_t frame = 0;
    uint64_t finalHash = 0;
    bool hasFinalHash = false;
    // Frames are numbered from 1, and the loop also ends early when StepFrame returns false.
    while (frame < limit && !game->Finished) {
        ++frame;
        if (o.testEnemy) testEnemies.BeforeFrame(*game);
        // A bot takes precedence, and the script cursor is then never advanced.
        HoldKeysFor(bot ? bot->NextWord(*game, frame) : cursor.Next());
        output.BeforeUpdate(frame);
        const size_t recordedBefore = game->inputLog.size();
        if (!StepFrame(*game)) break;
        // A live run takes its hash after each frame that adds to inputLog. A playback takes it on
        // the frame whose replayFrame + 1 equals PlaybackFrameCount. Either way, the last such
        // frame's hash is the one kept.
        if (o.wantFinalHash && !game->Finished &&
            (o.playbackSlot == 0 ? game->inputLog.size() != recordedBefore
                                 : game->replayFrame + 1 == PlaybackFrameCount())) {
            finalHash = StateHash(*game);
            hasFinalHash = true;
        }
        output.SaveScreenshots(frame);
        if (o.afterFrame) o.afterFrame(frame, *game);
        output.Print(frame, *game);
        // Without --frames a live run ends with the run itself, unless the
        // script goes on into the end-of-run screens' menus.
        if (o.frames <= 0 && o.playbackSlot == 0 && RunOver(*game) && (bot || frame >= scriptFrames)) break;
        if (o.practice && o.playbackSlot == 0 && PracticeOver(*game)) break;
    }
    out << "{\"type\":\"end\",\"frames\":" << frame << ",\"finished\":" << (game->Finished ? "true" : "false")
        << ",\"nextScene\":" << NextScene << ",\"stage\":" << game->stage << ",\"stageFrame\":" << game->stageFrame
        << ",\"mode\":" << game->mode << ",\"score\":" << game->score << "}\n";

    if (result) {
        result->framesRun = frame;
        result->finished = game->Finished;
        result->nextScene = NextScene;
        result->inputLog = game->inputLog;
        result->seedLog = game->seedLog;
        result->mode = game->mode;
        result->replayFrame = game->replayFrame;
        result->finalScore = RunFinalScore(*game);
        result->finalHash = finalHash;
        result->hasFinalHash = hasFinalHash;
    }
    // Code 2 if any frame output failed or some requested frame was never reached.
    int rc = output.Failed() || !output.AllTaken(frame) ? 2 : 0;
    savesOff.reset();
    if (!o.savePath.empty() && o.playbackSlot == 0) {
        std::string error;
        if (!StoreRunInSlot(*game, o.savePath, o.slot, err, error)) {
            err << "velmora-sim: " << error << '\n';
            rc = 2;
        }
    }
    // CurrentGame, SimInvincible and PlaybackSlot are cleared so that a later run in the same
    // process starts clean.
    delete game;
    CurrentGame = nullptr;
    SimInvincible = false;
    PlaybackSlot = 0;
    return rc;
}

int SimMain(int argc, char** argv, std::ostream& out, std::ostream& err) {
    if (argc >= 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        out << SimUsage;
        return 0;
    }
    // The user's SavePath and SaveNotice are saved here, and the Restore below puts them back on
    // every return path.
    const std::string userSave = SavePath;
    // What the save code has to say about a file goes where the runner's
    // own messages go.
    const auto userNotice = SaveNotice;
    SaveNotice = [&err](const std::string& text) { err << "velmora-sim: " << text << '\n'; };
    // Restore holds references to userSave and userNotice. Both are declared before it, so they
    // are still alive when its destructor runs.
    struct Restore {
        const std::string& path;
        const std::function<void(const std::string&)>& notice;
        ~Restore() {
            SavePath = path;
            SaveNotice = notice;
        }
    } restore{userSave, userNotice};
    // Replay-file commands are tried before ordinary argument parsing, and their return code is
    // used as is.
    if (int rc = 0; SimReplayFileCommand(argc, argv, out, err, rc)) return rc;
    SimOptions options;
    std::string error;
    if (!ParseSimArgs(argc, argv, options, error)) {
        err << "velmora-sim: " << error << '\n' << SimUsage;
        return 2;
    }
    int rc;
    if (options.command == "play") {
        rc = SimPlay(options, out, err);
    } else if (options.command == "verify") {
        rc = SimVerify(options, out, err);
    } else if (options.fromLogo) {
        // The whole program keeps its settings, scores and replays where the
        // game does: global.sav in the working directory.
        SavePath = "global.sav";
        rc = SimRunProgram(options, out, err);
    } else {
        // A run never reads or writes the player's global.sav; --save names
        // the only file it touches, at the end.
        rc = SimRun(options, out, err);
    }
    return rc;
}
