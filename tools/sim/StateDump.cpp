/*
 * Computes a 64-bit hash of the game's logic state and writes JSON snapshots of it, and both read
 * the state through the same Inspector walks: LogicFields, LogicGlobals and each object's Inspect.
 * StateHasher ignores field names and folds a kind mark plus each value's bytes into one running
 * number. JsonFields prints the same values as name/value pairs. The hash leaves out drawing and
 * bookkeeping fields and the ship's frameCount. A snapshot adds those fields, per-pool counts, the
 * objects of four pools and bullet counts grouped by class and kind.
 */
#include "tools/sim/StateDump.h"

#include <cxxabi.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/CRand.h"
#include "core/Input.h"
#include "game/AttackTitles.h"
#include "game/Dialogue.h"
#include "game/scGame.h"
#include "platform/Platform.h"
#include "platform/TestHooks.h"
#include "player/CMyShip.h"
#include "run/Pools.h"

namespace {
// ---- Hash --------------------------------------------------------------
// Marks between the values: what kind of value follows, where a pool and an
// object begin. Fixed numbers, so that the hash depends on values and their
// order only, never on a spelling.
enum HashMark : unsigned char { MarkInt = 1, MarkReal = 2, MarkPool = 3, MarkObject = 4 };
// The ship's frameCount counts drawn frames (its hit-marker pulse); pause
// frames draw, so it runs ahead of a replay's without touching the logic.
class ShipHasher : public Inspector {
public:
    explicit ShipHasher(Inspector& inner) : inner_(inner) {}
    // Every Int except frameCount reaches the inner inspector, so two states that differ only in
    // that counter hash alike.
    void Int(const char* name, int64_t v) override {
        if (std::strcmp(name, "frameCount") != 0) inner_.Int(name, v);
    }
    void Real(const char* name, double v) override { inner_.Real(name, v); }

private:
    Inspector& inner_;
};

// ---- JSON --------------------------------------------------------------
class JsonFields : public Inspector {
public:
    explicit JsonFields(std::ostream& out) : out_(out) {}
    void Int(const char* name, int64_t v) override { Key(name) << v; }
    // JsonReal quotes NaN and infinities, because JSON has no literal for them.
    void Real(const char* name, double v) override { Key(name) << JsonReal(v); }
    void Text(const char* name, const std::string& v) { Key(name) << '"' << v << '"'; }

private:
    // A comma goes before every key but the first. One JsonFields therefore serves exactly one
    // JSON object, and a new instance starts its own comma count.
    std::ostream& Key(const char* name) {
        if (!first_) out_ << ',';
        first_ = false;
        return out_ << '"' << name << "\":";
    }
    std::ostream& out_;
    bool first_ = true;
};

// Captures the "kind" field of a bullet's Inspect.
class KindProbe : public Inspector {
public:
    bool found = false;
    int64_t kind = 0;
    // Only the first "kind" an object reports is kept; any later one is ignored.
    void Int(const char* name, int64_t v) override {
        if (!found && std::strcmp(name, "kind") == 0) {
            found = true;
            kind = v;
        }
    }
    void Real(const char*, double) override {}
};

// The scene's fields that belong to the game logic.
void LogicFields(const scGame& g, Inspector& out) {
    // The hash depends on the order of these calls, so moving, adding or removing one changes
    // every state hash.
    out.Int("stageFrame", g.stageFrame);
    out.Int("score", g.score);
    out.Int("grazeCount", g.grazeCount);
    out.Int("bossPhaseId", g.bossPhaseId);
    out.Int("stage", g.stage);
    out.Real("shakeX", g.shakeX);
    out.Real("shakeY", g.shakeY);
    out.Int("stage2Start", g.stage2Start);
    out.Int("fogLevel", g.fogLevel);
    out.Int("mode", g.mode);
    out.Int("menuCursor", g.menuCursor);
    out.Int("pauseCount", g.pauseCount);
    out.Int("bossHpMax", g.bossHpMax);
    out.Int("bossHp", g.bossHp);
    out.Int("bossTimeLeft", g.bossTimeLeft);
    out.Int("bossTimeLimit", g.bossTimeLimit);
}

// Drawing state and replay bookkeeping: in snapshots, not in the hash.
void OtherFields(const scGame& g, Inspector& out) {
    out.Real("gearTurnA", g.gearTurnA);
    out.Real("gearTurnB", g.gearTurnB);
    out.Real("scoreRate", g.scoreRate);
    out.Int("lastScore", g.lastScore);
    out.Int("drawCount", g.drawCount);
    // The pause menu's cursor moves only on pause frames, which a replay
    // never plays.
    out.Int("pauseCursor", g.pauseCursor);
    out.Int("replayFrame", g.replayFrame);
    out.Int("recordedFrames", static_cast<int64_t>(g.inputLog.size()));
}

// These globals sit outside the scene, so they must be read here for the hash and the snapshot to
// see them.
void LogicGlobals(Inspector& out) {
    out.Int("Difficulty", Difficulty);
    out.Int("TimelineResumeFrame", TimelineResumeFrame);
    out.Int("SlowTimeCounter", SlowTimeCounter);
    out.Int("BombUsedFlag", BombUsedFlag);
    out.Int("MissFlag", MissFlag);
    out.Int("DialogueCounter", DialogueCounter);
}

struct NamedPool {
    const char* name;
    TaskList* const* pool;
};
// Array positions are the pool indices that StateHash passes to BeginPool, and both loops below
// run over all 7 entries.
const NamedPool kPools[7] = {
    {"ship", &ShipPool},   {"shot", &ShotPool}, {"bullet", &BulletPool}, {"enemy", &EnemyPool},
    {"boss", &BossPool},   {"effect", &EffectPool}, {"item", &ItemPool},
};

void WriteObjects(std::ostream& out, const char* key, TaskList* pool) {
    out << ",\"" << key << "\":[";
    bool first = true;
    ForEachTask<CMover>(pool, [&](CMover* m) {
        out << (first ? "{" : ",{");
        first = false;
        JsonFields f(out);
        f.Text("class", ClassName(*m));
        m->Inspect(f);
        out << '}';
    });
    out << ']';
}

void WriteBulletCounts(std::ostream& out) {
    std::map<std::string, std::map<std::string, int>> counts;
    ForEachTask<CMover>(BulletPool, [&](CMover* m) {
        KindProbe probe;
        m->Inspect(probe);
        // A bullet whose Inspect reports no "kind" is counted under "-". std::map sorts classes
        // and kinds, so the JSON order is the same between runs. For example, three bullets of one
        // class with kind 2 give {"2":3} under that class name.
        counts[ClassName(*m)][probe.found ? std::to_string(probe.kind) : "-"] += 1;
    });
    out << ",\"bullets\":{";
    bool firstClass = true;
    for (const auto& [cls, kinds] : counts) {
        out << (firstClass ? "" : ",") << '"' << cls << "\":{";
        firstClass = false;
        bool firstKind = true;
        for (const auto& [kind, n] : kinds) {
            out << (firstKind ? "" : ",") << '"' << kind << "\":" << n;
            firstKind = false;
        }
        out << '}';
    }
    out << '}';
}
}  // namespace

const std::string& ClassName(const CTask& task) {
    // The cache is static, so each type is demangled once. std::map nodes never move, so the
    // returned references stay valid.
    static std::map<std::type_index, std::string> names;
    std::type_index type(typeid(task));
    auto it = names.find(type);
    if (it != names.end()) return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw typeid name is used instead.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return names.emplace(type, name).first->second;
}

std::string JsonReal(double v) {
    if (std::isnan(v)) return "\"nan\"";
    if (std::isinf(v)) return v > 0 ? "\"inf\"" : "\"-inf\"";
    char buf[64];
    // With no format given, to_chars writes the shortest text that reads back as the same double,
    // and 64 bytes are enough for any double.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void StateHasher::Bytes(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
        // Each byte is xored in and then multiplied, with wraparound modulo 2^64, so both the
        // values and their order shape the result.
        h_ ^= p[i];
        h_ *= 1099511628211ull;
    }
}

void StateHasher::Mark(unsigned char mark) { Bytes(&mark, 1); }

// The name is unused: Int(x, 5) folds mark 1, then the 8 bytes of 5 in host byte order.
void StateHasher::Int(const char*, int64_t v) {
    Mark(MarkInt);
    Bytes(&v, sizeof v);
}

void StateHasher::Real(const char*, double v) {
    Mark(MarkReal);
    uint64_t bits;
    // Hashing the raw bits keeps 0.0 and -0.0 apart, and gives each NaN bit pattern its own hash.
    std::memcpy(&bits, &v, sizeof bits);
    Bytes(&bits, sizeof bits);
}

void StateHasher::BeginPool(int index) {
    Mark(MarkPool);
    // The index is widened to int64 so that it is always folded as 8 bytes.
    const int64_t v = index;
    Bytes(&v, sizeof v);
}

void StateHasher::BeginObject() { Mark(MarkObject); }

uint64_t StateHash(const scGame& game) {
    StateHasher h;
    LogicFields(game, h);
    LogicGlobals(h);
    // The part of the input a replay reproduces, now and on the frame
    // before: a run and its replay that test a press against different
    // previous words part here, even where the state shows it only later.
    h.Int("word", Input.word & kRecordedButtons);
    h.Int("prevWord", Input.prevWord & kRecordedButtons);
    // Every pool gets its mark even when it is empty, so an object that moves from one pool to
    // another changes the hash.
    for (int i = 0; i < 7; ++i) {
        h.BeginPool(i);
        ForEachTask<CMover>(*kPools[i].pool, [&](CMover* m) {
            h.BeginObject();
            // Only the scene's own ship goes through the frameCount filter; every other mover
            // hashes all of its fields.
            if (m == game.ship) {
                ShipHasher ship(h);
                m->Inspect(ship);
            } else {
                m->Inspect(h);
            }
        });
    }
    // The random generators' states come last, so two runs that drew different numbers part here
    // even when no object shows it yet.
    h.Int("random", static_cast<int64_t>(RandomStateHash()));
    h.Int("crand", CRandState());
    return h.Value();
}

void WriteSnapshot(std::ostream& out, int64_t frame, const scGame& game) {
    out << "{\"type\":\"snapshot\",\"frame\":" << frame << ",\"game\":{";
    {
        JsonFields f(out);
        LogicFields(game, f);
        OtherFields(game, f);
        // What the HUD's banner names (not hashed: drawing only).
        f.Text("attackTitle", AttackTitle(game.bossPhaseId));
    }
    out << "},\"globals\":{";
    {
        JsonFields f(out);
        LogicGlobals(f);
        f.Int("PlaybackSlot", PlaybackSlot);
    }
    // Unlike the hash, the snapshot prints the whole input words, including buttons outside
    // kRecordedButtons.
    out << "},\"input\":{\"word\":" << Input.word << ",\"prevWord\":" << Input.prevWord << "}";
    out << ",\"ship\":";
    if (game.ship) {
        out << '{';
        JsonFields f(out);
        f.Text("class", ClassName(*game.ship));
        game.ship->Inspect(f);
        out << '}';
    } else {
        out << "null";
    }
    out << ",\"pools\":{";
    for (int i = 0; i < 7; ++i) {
        TaskList* pool = *kPools[i].pool;
        // A pool pointer that is null is printed as 0 objects.
        out << (i ? "," : "") << '"' << kPools[i].name << "\":" << (pool ? pool->Count() : 0);
    }
    out << '}';
    WriteObjects(out, "enemies", EnemyPool);
    WriteObjects(out, "bosses", BossPool);
    WriteObjects(out, "items", ItemPool);
    WriteObjects(out, "effects", EffectPool);
    WriteBulletCounts(out);
    out << "}\n";
}
