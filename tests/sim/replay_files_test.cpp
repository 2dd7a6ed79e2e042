// Replay files through the runner: export a slot, import it back, verify and
// play files, and practice fights recorded into files that play back exactly.
#include <gtest/gtest.h>

#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ReplayFile.h"
#include "core/Save.h"
#include "core/Settings.h"
#include "game/Practice.h"
#include "game/scGame.h"
#include "player/CMyShip.h"
#include "support/GameFixture.h"
#include "support/SimCall.h"
#include "support/SimDirFixture.h"
#include "tools/sim/Sim.h"
#include "tools/sim/StateDump.h"

namespace {

// Reads the whole file into a byte vector; a missing or unreadable file yields an empty vector,
// because the stream fails before the first read.
std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever is at path with exactly these bytes; the temporary stream is closed and
// flushed at the end of the statement, so callers can read the file right after.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

class ReplayFiles : public SimDirFixture {};

// A lost run stored in a slot, exported, imported into another save's slot:
// both verify, and the slot comes back byte for byte.
TEST_F(ReplayFiles, ExportedAndReimportedReplayVerifies) {
    const std::string save = Path("global.sav"), other = Path("other.sav"), file = Path("run.vrp");
    std::ofstream(Path("lost.txt")) << "2 -\n1 Shot\n1 -\n1 Shot\n1000 Shot\n";
    SimOutcome run = RunSim({"run", "--difficulty", "EX", "--input", Path("lost.txt"), "--save", save, "--slot", "2"});
    ASSERT_EQ(run.code, 0) << run.err;

    SimOutcome exported = RunSim({"export", "--save", save, "--slot", "2", "--out", file});
    ASSERT_EQ(exported.code, 0) << exported.err;
    SimOutcome verified = RunSim({"verify", "--replay", file});
    EXPECT_EQ(verified.code, 0) << verified.out << verified.err;
    EXPECT_NE(LineOf(verified.out, "verify").find("\"ok\":true"), std::string::npos) << verified.out;

    // Imports into a different save file and a different slot, and then verifies from that save
    // rather than from the replay file, so the replay has to carry everything it needs apart from
    // its source slot.
    SimOutcome imported = RunSim({"import", "--save", other, "--slot", "4", "--in", file});
    ASSERT_EQ(imported.code, 0) << imported.err;
    SimOutcome again = RunSim({"verify", "--save", other, "--slot", "4"});
    EXPECT_EQ(again.code, 0) << again.out << again.err;

    // The slot's stored form is the same in both files: slot 2 is followed by
    // two empty slots (4 bytes each) in one, slot 4 ends the other.
    ReplayFile f;
    std::string error;
    ASSERT_TRUE(ReadReplayFile(file, f, error)) << error;
    // Stored length of one slot with this many inputs: a 4-byte and a 26-byte part plus 8 bytes
    // per input. For example, 100 inputs give 4 + 26 + 800 = 830 bytes.
    const size_t slotBytes = 4 + 26 + 8 * f.record.inputs.size();
    const std::vector<uint8_t> a = FileBytes(save), b = FileBytes(other);
    // Both saves hold one filled slot of the same length and otherwise empty slots, so equal sizes
    // are expected before the byte ranges are compared.
    ASSERT_EQ(b.size(), a.size());
    // Keeps the iterator arithmetic on the next line inside the file; a smaller file would make
    // a.end() - 8 - slotBytes point before its start.
    ASSERT_GT(a.size(), slotBytes + 8);
    // In the first save, the range ends 8 bytes before the end and starts slotBytes earlier; in
    // the second, it is the last slotBytes bytes.
    EXPECT_EQ(std::vector<uint8_t>(a.end() - 8 - slotBytes, a.end() - 8), std::vector<uint8_t>(b.end() - slotBytes, b.end()));
}

// Files carry the state hash their run ends with: verify compares it, so a
// playback that parts from the run fails even with the same score. Files of
// version 1 verify by the score as before.
TEST_F(ReplayFiles, VerifyComparesTheFinalStateHash) {
    const std::string save = Path("global.sav");
    ASSERT_EQ(RunSim({"run", "--difficulty", "H", "--bot", "steady", "--frames", "900", "--save", save, "--slot", "0"})
                  .code,
              0);
    ASSERT_EQ(RunSim({"export", "--save", save, "--slot", "0", "--out", Path("run.vrp")}).code, 0);
    // The second file is written directly by a practice run with --out rather than exported from a
    // slot, so both ways of making a file are checked against the hash.
    ASSERT_EQ(RunSim({"run", "--practice", "mid", "--difficulty", "N", "--bot", "steady", "--out", Path("mid.vrp")}).code,
              0);
    for (const char* name : {"run.vrp", "mid.vrp"}) {
        SCOPED_TRACE(name);
        ReplayFile f;
        std::string error;
        ASSERT_TRUE(ReadReplayFile(Path(name), f, error)) << error;
        ASSERT_TRUE(f.hasFinalHash);
        SimOutcome ok = RunSim({"verify", "--replay", Path(name)});
        EXPECT_EQ(ok.code, 0) << ok.out << ok.err;

        ReplayFile parted = f;
        // Flipping one bit of the stored hash leaves the inputs and the score as they were, so
        // only the hash comparison can make verify fail.
        parted.finalHash ^= 1;
        ASSERT_TRUE(WriteReplayFile(Path("parted.vrp"), parted, error)) << error;
        SimOutcome bad = RunSim({"verify", "--replay", Path("parted.vrp")});
        EXPECT_EQ(bad.code, 1) << bad.out;
        const std::string line = LineOf(bad.out, "verify");
        EXPECT_NE(line.find("\"ok\":false"), std::string::npos) << line;
        // The trailing comma pins the whole number: a score of 120 would otherwise also match a
        // line holding "score":1200.
        EXPECT_NE(line.find("\"score\":" + std::to_string(f.record.score) + ","), std::string::npos)
            << "the same score: " << line;

        // Version 1: no hash, the score decides.
        std::vector<uint8_t> v1 = EncodeReplayFile(parted);
        // Starts from the encoding of the hash-altered file, removes eight bytes from offset 40
        // and rewrites two header bytes, giving the layout this test expects to be read as version
        // 1 without a hash.
        v1.erase(v1.begin() + 40, v1.begin() + 48);
        v1[4] = 1;
        v1[33] = 0;
        // The edits invalidate the stored checksum, so a CRC-32 is recomputed over every byte
        // except the last four and written over them, low byte first. A crc of 0x11223344 is
        // stored as 44 33 22 11.
        const uint32_t crc = static_cast<uint32_t>(crc32(0L, v1.data(), static_cast<uInt>(v1.size() - 4)));
        for (int i = 0; i < 4; ++i) v1[v1.size() - 4 + i] = static_cast<uint8_t>(crc >> (8 * i));
        WriteBytes(Path("v1.vrp"), v1);
        SimOutcome old = RunSim({"verify", "--replay", Path("v1.vrp")});
        EXPECT_EQ(old.code, 0) << old.out << old.err;
        // The wrong hash is still in this file's data, so exit code 0 and the absence of any
        // "Hash" field show that the hash was not compared.
        EXPECT_EQ(LineOf(old.out, "verify").find("Hash"), std::string::npos) << old.out;
    }
}

TEST_F(ReplayFiles, DamagedOrForeignFilesAreRefusedAndTheSaveIsUntouched) {
    const std::string save = Path("global.sav"), file = Path("run.vrp");
    SimOutcome run = RunSim({"run", "--difficulty", "N", "--bot", "steady", "--frames", "300", "--save", save, "--slot", "0"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(RunSim({"export", "--save", save, "--slot", "0", "--out", file}).code, 0);
    // The save's bytes from before any refused import, compared after each case to show that
    // nothing was written.
    const std::vector<uint8_t> good = FileBytes(file), before = FileBytes(save);

    std::vector<uint8_t> flipped = good;
    // Flips a single bit of byte 100 and keeps the length, so only the checksum can catch it; this
    // needs an exported file longer than 100 bytes.
    flipped[100] ^= 4;
    // Dropping the last 9 bytes leaves a file shorter than its own contents call for.
    std::vector<uint8_t> cut(good.begin(), good.end() - 9);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    const Case cases[] = {
        {"flipped bit", flipped, "checksum"},
        {"cut short", cut, "bytes where"},
        {"a save file", before, "not a Velmora replay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path("bad.vrp"), c.bytes);
        SimOutcome refused = RunSim({"import", "--save", save, "--slot", "1", "--in", Path("bad.vrp")});
        // Exit code 2 is a refusal of the input, as distinct from the 1 that verify returns for a
        // playback that does not match.
        EXPECT_EQ(refused.code, 2);
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("unchanged"), std::string::npos) << refused.err;
        EXPECT_EQ(FileBytes(save), before);
        SimOutcome unverified = RunSim({"verify", "--replay", Path("bad.vrp")});
        EXPECT_EQ(unverified.code, 2);
    }
    // A practice replay has a start point no slot can hold.
    ReplayFile practice;
    std::string error;
    // Decoded from the good file so that only the start point differs; because it is written back
    // through WriteReplayFile, its checksum is valid and the refusal can only come from the start.
    ASSERT_TRUE(DecodeReplayFile(good.data(), good.size(), practice, error)) << error;
    practice.start = StartPracticeMidBoss;
    ASSERT_TRUE(WriteReplayFile(Path("practice.vrp"), practice, error)) << error;
    SimOutcome refused = RunSim({"import", "--save", save, "--slot", "1", "--in", Path("practice.vrp")});
    EXPECT_EQ(refused.code, 2);
    EXPECT_NE(refused.err.find("practice"), std::string::npos) << refused.err;
    EXPECT_EQ(FileBytes(save), before);

    // Bad command lines change nothing either.
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"export", "--save", save, "--slot", "1", "--out", Path("x.vrp")},   // empty slot
             {"export", "--save", save, "--slot", "5", "--out", Path("x.vrp")},
             {"import", "--save", save, "--slot", "1"},
             {"verify", "--replay", file, "--save", save, "--slot", "0"},
         }) {
        SimOutcome r = RunSim(args);
        EXPECT_EQ(r.code, 2) << args[0] << ' ' << r.err;
    }
    // None of the refused exports may leave a partly written output file behind.
    EXPECT_FALSE(std::ifstream(Path("x.vrp")).good());
    EXPECT_EQ(FileBytes(save), before);
}

// A practice recorded live, written as a file and played back: the same state
// on every frame, and verify agrees.
TEST_F(ReplayFiles, PracticeReplaysPlayBackExactly) {
    struct Case {
        const char* fight;
        int practice;
        const char* difficulty;
    };
    for (const Case& c : {Case{"1", PracticeBoss1, "H"}, Case{"mid", PracticeMidBoss, "EX"}}) {
        SCOPED_TRACE(c.fight);
        const std::string file = Path(std::string("practice-") + c.fight + ".vrp");
        std::vector<uint64_t> live;
        int32_t firstPhase = 0;
        bool midBossSeen = false;
        // The recording through the runner's own command, the states through a
        // second identical run in-process.
        SimOutcome rec = RunSim({"run", "--practice", c.fight, "--difficulty", c.difficulty, "--bot", "steady",
                                 "--seed", "7", "--out", file});
        ASSERT_EQ(rec.code, 0) << rec.err;
        SimOptions o;
        // Only "H" and "EX" appear in the cases, so they map to 1 and 2.
        o.difficulty = std::string(c.difficulty) == "H" ? 1 : 2;
        o.bot = "steady";
        o.seed = 7;
        o.practice = c.practice;
        // Called after every frame of the in-process run; the hashes collected here in order are
        // later compared, one to one, with the hashes printed by play.
        o.afterFrame = [&](int64_t frame, scGame& g) {
            live.push_back(StateHash(g));
            if (frame == 1) {
                // The ship of a run from stage 2, the stage as the fight has it.
                EXPECT_EQ(g.ship->power, 400.0f);
                EXPECT_EQ(g.ship->lives, CMyShip(0, 0, 4).lives + 1);
                EXPECT_EQ(g.stage, c.practice == PracticeBoss1 ? 1 : 2);
                EXPECT_EQ(g.fogLevel, c.practice == PracticeBoss1 ? 0 : 255);
            }
            // Keeps only the first nonzero phase id the fight reaches, so a later phase cannot
            // overwrite it.
            if (!firstPhase && g.bossPhaseId) firstPhase = g.bossPhaseId;
            // The active tasks form a circular list headed by ActiveTask, so the walk stops when
            // it comes back around to that head.
            for (TaskNode* n = EnemyPool->ActiveTask->next; n != EnemyPool->ActiveTask; n = n->next)
                if (ClassName(*static_cast<CTask*>(n)) == "CEnemy_m_q") midBossSeen = true;
        };
        std::ostringstream out, err;
        SimResult r;
        ASSERT_EQ(SimRun(o, out, err, &r), 0) << err.str();
        if (c.practice == PracticeBoss1) EXPECT_EQ(firstPhase, 1) << "the fight opens with boss 1's entry";
        else EXPECT_TRUE(midBossSeen) << "the mid-boss came";
        // A bound on the length of the input log: a practice that kept running past its fight
        // would go over it.
        EXPECT_LT(r.inputLog.size(), 20000u) << "the practice ended with its fight";

        ReplayFile f;
        std::string error;
        ASSERT_TRUE(ReadReplayFile(file, f, error)) << error;
        EXPECT_EQ(f.start, StartOfPracticeFight(c.practice));
        EXPECT_EQ(f.record.inputs, r.inputLog);
        EXPECT_EQ(f.record.seeds, r.seedLog);

        std::vector<uint64_t> played;
        SimOutcome verify = RunSim({"verify", "--replay", file});
        EXPECT_EQ(verify.code, 0) << verify.out << verify.err;
        SimOutcome play = RunSim({"play", "--replay", file, "--hash-every", "1"});
        ASSERT_EQ(play.code, 0) << play.err;
        std::istringstream lines(play.out);
        for (std::string line; std::getline(lines, line);) {
            const size_t at = line.find("\"hash\":\"");
            // Adding 8 skips the eight characters of "hash":" so that the next 16 characters are
            // read as a hexadecimal 64-bit hash.
            if (at != std::string::npos) played.push_back(std::stoull(line.substr(at + 8, 16), nullptr, 16));
        }
        // Play may print more hash lines than the live run recorded; only the first live.size() of
        // them are compared.
        ASSERT_GE(played.size(), live.size());
        for (size_t i = 0; i < live.size(); ++i) ASSERT_EQ(played[i], live[i]) << "parts at frame " << i + 1;
    }
}

TEST_F(ReplayFiles, PracticeNeverTouchesTheScoresOrSlots) {
    // Lost at once: fire held through boss 1 on EX without moving.
    SavePath = Path("global.sav");
    // A single script line: Shot held for 20000 frames.
    std::ofstream(Path("lost.txt")) << "20000 Shot\n";
    SimOutcome rec = RunSim({"run", "--practice", "1", "--difficulty", "EX", "--input", Path("lost.txt"), "--out",
                             Path("lost.vrp")});
    ASSERT_EQ(rec.code, 0) << rec.err;
    EXPECT_NE(LineOf(rec.out, "end").find("\"mode\":2"), std::string::npos) << "the ship was lost";
    EXPECT_FALSE(std::ifstream(Path("global.sav")).good()) << "nothing written to global.sav";
    // Every entry of every high score table must still be zero after the lost practice.
    for (const auto& table : HighScoreTable)
        for (const HighScoreEntry& e : table) EXPECT_EQ(e.score, 0u);
    EXPECT_EQ(RunSim({"verify", "--replay", Path("lost.vrp")}).code, 0);

    // Bosses 2 and 3 are met as the timeline meets them: their fight holds
    // the timeline within the first seconds.
    for (const auto& [fight, prefix] : {std::pair{"2", "\"bossPhaseId\":1"}, std::pair{"3", "\"bossPhaseId\":2"}}) {
        // Snapshot output at frame 600 includes the boss phase, so the expected phase id found in
        // the output shows that the fight's boss was reached by then.
        SimOutcome met = RunSim({"run", "--practice", fight, "--difficulty", "N", "--frames", "600", "--snapshot",
                                 "600", "--out", Path("met.vrp")});
        ASSERT_EQ(met.code, 0) << met.err;
        EXPECT_NE(met.out.find(prefix), std::string::npos) << fight;
        EXPECT_EQ(RunSim({"verify", "--replay", Path("met.vrp")}).code, 0) << fight;
    }
}

}  // namespace
