// Why fork(): a run is deterministic, and a forked process is a free
// copy-on-write snapshot of all of it (the pools, both generators, every
// static the game keeps) without one line of save-and-restore code that could
// forget something. Re-simulating the word prefix from frame 1 for every try
// would cost a whole run per try late in the game.
//
// The shape: every process of the search holds one checkpoint. It forks a
// child per try; the child plays the next segment with its own variation of
// the steady bot and, when no hit was taken, becomes the holder of the next
// checkpoint (its parent waits). A child that is hit exits with kFailed and
// the holder tries the next variation; a holder out of tries exits with
// kFailed too, so that its own holder tries another way into it. The process
// that reaches the end writes its words to the pipe and exits with kFound,
// which every waiting holder passes up. Holders further back than the plan's
// window are ended (by their id), so that memory stays bounded; the search
// root has made itself the subreaper and reaps them and their orphans. When
// the oldest holder left runs out of tries, or the search has been stuck for
// long, it lets a variation take a hit; that hit is for good, so the holders
// before it are ended too.
#include "tools/sim/BotSearch.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <new>
#include <ostream>
#include <random>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Scene.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "tools/sim/Sim.h"
#include "tools/sim/SimSave.h"
#include "tools/sim/SteadyBot.h"

namespace {
constexpr int kFound = 10, kFailed = 11;
constexpr uint32_t kMagic = 0x56534548;   // "VSEH"
constexpr int64_t kProgressEvery = 1200;  // frames: 20 seconds of play

// Counters every process of the search adds to (shared memory).
struct Shared {
    std::atomic<int64_t> tries{0}, backups{0}, released{-1};
    // The furthest checkpoint reached, and the tries since: a search stuck
    // for long gives up on the miss-free way there.
    std::atomic<int64_t> furthest{0}, stuck{0};
};

// What one line of play carries; each fork copies it.
struct Line {
    std::vector<int> words;
    std::vector<pid_t> holders;   // holders[d]: the process holding checkpoint d
    int misses = 0, bombs = 0;
    bool allowMiss = false;       // the head gave up on a miss-free way: take one hit
};

// The variation of try `k` at the checkpoint at `frame`: try 0 is the steady
// bot keeping its bombs (two must last the whole run) and minding where a
// dashing boss and boss 2's options will be and where the last boss's rings
// will close, reading a grenade's shake and burst by its rule and keeping
// room from the walls; the others move its drift target, look ahead further
// or nearer, add noise to its choices, keep to fine steps or weigh those
// rings, bursts and walls otherwise. Bombs only once the search has been
// stuck for a while.
SteadyStyle StyleFor(uint32_t seed, int64_t frame, int k, bool mayBomb) {
    SteadyStyle s;
    s.bombAt = mayBomb ? 2 : -1e9;
    s.bossLead = true;
    s.bossReach = 55;
    s.seesOptions = true;
    s.ringSight = 240;
    s.grenadeBurst = 32;
    s.wallRoom = 48;
    if (k == 0) return s;
    std::mt19937 g(seed * 1000003u ^ static_cast<uint32_t>(frame) * 2654435761u ^ static_cast<uint32_t>(k) * 40503u);
    auto pick = [&g](std::initializer_list<double> list) {
        return *(list.begin() + std::uniform_int_distribution<size_t>(0, list.size() - 1)(g));
    };
    s.noise = std::uniform_real_distribution<double>(0, 500)(g);
    s.driftDx = std::uniform_real_distribution<double>(-170, 170)(g);
    s.driftY = std::uniform_real_distribution<double>(260, 450)(g);
    s.lookahead = static_cast<int>(pick({6, 9, 12, 18, 24, 32}));
    s.safeCap = pick({12, 24, 36, 60});
    s.margin = std::uniform_real_distribution<double>(0, 3)(g);
    s.slowOnly = g() % 4 == 0;
    s.bossReach = pick({45, 55, 70});
    s.bombAt = mayBomb ? pick({1, 2, 4, 6}) : -1e9;
    s.ringSight = static_cast<int>(pick({120, 180, 240, 300}));
    s.ringWeight = pick({15, 30, 60});
    s.ringCap = pick({3, 4, 6});
    s.grenadeBurst = pick({24, 32, 40});
    s.wallRoom = pick({0, 30, 48, 72});
    s.seed = g();
    return s;
}

// What every process of one search shares.
struct Search {
    const SimOptions& options;
    const SearchPlan& plan;
    Shared& shared;
    int64_t limit;   // the last frame to play
    int fd;          // the pipe the found run goes to
    // Where the search tells how far it got (each process writes its own
    // copy; the command line's stderr is unbuffered, so that reaches it).
    std::ostream* progress;
    pid_t owner;     // the process that waits for the result
};

enum class Segment { Going, Hit, Ended };

// Plays up to frame `until` (or the run's or practice's end, or the frame
// limit) as the runner's loop does: the bot's word held, then one frame.
Segment Play(scGame& game, SteadyBot& bot, Line& line, int64_t until, const Search& search) {
    while (static_cast<int64_t>(line.words.size()) < until) {
        const int64_t frame = static_cast<int64_t>(line.words.size()) + 1;
        const int word = bot.NextWord(game, frame);
        line.words.push_back(word);
        HoldKeysFor(word);
        if (!StepFrame(game)) return Segment::Ended;
        if (const CMyShip* ship = game.ship) {
            if (ship->stateTimer == -300) ++line.bombs;   // the bomb of this very frame
            // A contact the ship will die of on its next move.
            if (ship->armor <= 0 && ship->stateTimer == 0) {
                if (!line.allowMiss) return Segment::Hit;
                line.allowMiss = false;
                ++line.misses;
            }
        }
        if (RunOver(game) || game.Finished || frame >= search.limit) return Segment::Ended;
        if (search.options.practice && PracticeOver(game)) return Segment::Ended;
    }
    return Segment::Going;
}

bool WriteAll(int fd, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

[[noreturn]] void Report(int fd, const Line& line) {
    const uint32_t head[4] = {kMagic, static_cast<uint32_t>(line.words.size()), static_cast<uint32_t>(line.misses),
                              static_cast<uint32_t>(line.bombs)};
    const bool ok = WriteAll(fd, head, sizeof head) &&
                    WriteAll(fd, line.words.data(), line.words.size() * sizeof(int));
    ::_exit(ok ? kFound : kFailed);
}

int WaitFor(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return kFailed;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kFailed;
}

// The life of a search process from the checkpoint it holds on; never returns.
[[noreturn]] void Hold(scGame& game, SteadyBot& bot, Line line, int tries, const Search& search) {
    const SearchPlan& plan = search.plan;
    Shared& shared = search.shared;
    for (;;) {
        // Nobody waits any more (the runner was stopped): no orphan searches on.
        if (::kill(search.owner, 0) != 0 && errno == ESRCH) ::_exit(kFailed);
        const int64_t depth = static_cast<int64_t>(line.holders.size());
        line.holders.push_back(::getpid());
        // Nothing will back up past the window: end the holder that left it.
        if (const int64_t old = depth - plan.window; old > shared.released.load()) {
            shared.released.store(old);
            ::kill(line.holders[static_cast<size_t>(old)], SIGKILL);
        }
        const int64_t at = static_cast<int64_t>(line.words.size());
        if (at > shared.furthest.load()) {
            if (search.progress && at / kProgressEvery > shared.furthest.load() / kProgressEvery)
                *search.progress << "velmora-sim: search at frame " << at << " (" << shared.tries.load() << " tries, "
                                 << shared.backups.load() << " backups, " << line.misses << " misses, " << line.bombs
                                 << " bombs)" << std::endl;
            shared.furthest.store(at);
            shared.stuck.store(0);
        }
        bool advanced = false;
        // The tries past `tries` are the head's last resorts: variations that
        // may take a hit (and bomb).
        for (int k = 0; !advanced; ++k) {
            const bool head = depth - 1 <= shared.released.load();
            // Stuck: back up to the head at once (and there, take the hit).
            if (shared.stuck.load() > plan.patience && k < tries) {
                if (!head) break;
                k = tries;
            }
            const bool lastResort = k >= tries;
            if ((lastResort && !head) || k >= tries + plan.lastResorts) break;
            if (lastResort) shared.stuck.store(0);
            shared.tries.fetch_add(1);
            shared.stuck.fetch_add(1);
            const pid_t child = ::fork();
            if (child < 0) ::_exit(kFailed);
            if (child == 0) {
                if (lastResort) line.allowMiss = true;   // until the hit comes
                bot.SetStyle(StyleFor(search.options.seed, at, lastResort ? k - tries : k,
                                      lastResort || shared.stuck.load() > plan.bombAfter));
                const int missesBefore = line.misses;
                const Segment played = Play(game, bot, line, at + plan.segment, search);
                // A hit taken is for good: nothing backs up past it, so the
                // holders before it are ended and this line is the head.
                if (line.misses > missesBefore) {
                    for (int64_t j = shared.released.load() + 1; j <= depth; ++j)
                        ::kill(line.holders[static_cast<size_t>(j)], SIGKILL);
                    shared.released.store(depth);
                }
                switch (played) {
                    case Segment::Hit: ::_exit(kFailed);
                    case Segment::Ended: Report(search.fd, line);
                    case Segment::Going: break;
                }
                tries = k == 0 ? plan.freshTries : plan.retryTries;
                advanced = true;   // this child holds the next checkpoint now
                continue;
            }
            if (WaitFor(child) == kFound) ::_exit(kFound);
        }
        if (!advanced) {
            shared.backups.fetch_add(1);
            ::_exit(kFailed);
        }
    }
}

bool ReadAll(int fd, std::vector<char>& bytes) {
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.insert(bytes.end(), buf, buf + n);
    }
}
}  // namespace

bool SearchRun(const SimOptions& o, const SearchPlan& plan, SearchOutcome& outcome, std::string& error,
               std::ostream* progress) {
    const auto start = std::chrono::steady_clock::now();
    void* memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        error = std::string("search: no shared memory: ") + std::strerror(errno);
        return false;
    }
    Shared* shared = new (memory) Shared;
    int fds[2];
    if (::pipe(fds) != 0) {
        ::munmap(memory, sizeof(Shared));
        error = std::string("search: no pipe: ") + std::strerror(errno);
        return false;
    }
    const pid_t owner = ::getpid();
    const pid_t root = ::fork();
    if (root == 0) {
        // The search root: the run's start, then the first holder; it only
        // reaps (its own children and every orphan of ended holders).
        ::close(fds[0]);
        ::prctl(PR_SET_CHILD_SUBREAPER, 1);
        scGame* game = BeginRun(o);
        SteadyBot bot;
        const Search search{o, plan, *shared, o.frames > 0 ? o.frames : kDefaultFrameLimit, fds[1], progress, owner};
        const pid_t first = ::fork();
        if (first == 0) Hold(*game, bot, Line{}, plan.freshTries, search);
        ::close(fds[1]);
        int status;
        while (::waitpid(-1, &status, 0) > 0 || errno == EINTR) {
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::vector<char> bytes;
    const bool read = root > 0 && ReadAll(fds[0], bytes);
    ::close(fds[0]);
    if (root > 0) WaitFor(root);
    outcome.tries = shared->tries.load();
    outcome.backups = shared->backups.load();
    shared->~Shared();
    ::munmap(memory, sizeof(Shared));
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    uint32_t head[4] = {};
    if (!read || bytes.size() < sizeof head) {
        error = root < 0 ? "search: cannot fork" : "search: no run found, not even one with misses";
        return false;
    }
    std::memcpy(head, bytes.data(), sizeof head);
    if (head[0] != kMagic || bytes.size() != sizeof head + size_t(head[1]) * sizeof(int)) {
        error = "search: a garbled result";
        return false;
    }
    outcome.words.resize(head[1]);
    std::memcpy(outcome.words.data(), bytes.data() + sizeof head, outcome.words.size() * sizeof(int));
    outcome.misses = static_cast<int>(head[2]);
    outcome.bombs = static_cast<int>(head[3]);
    return true;
}
