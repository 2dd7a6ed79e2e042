// Replay files (.vrp): one replay of its own, to share a run outside
// global.sav. Little-endian:
//
//   offset  size  field
//        0     4  magic "VLRP"
//        4     4  format version (3; versions 1 and 2 are read too)
//        8     4  start point: 1 stage 1, 2 stage 2, 11/12/13 practice of
//                 boss 1/2/3, 14 practice of the mid-boss, 100 x boss +
//                 attack (101..308) practice of one attack
//       12     4  difficulty code: 1 N, 2 H, 3 EX
//       16     4  score
//       20    12  year, month, day of the recording
//       32     1  cleared (0 or 1)
//       33     1  versions 2 and 3: 1 when the final state hash follows,
//                 else 0; version 1: zero
//       34     2  zero
//       36     4  n, the number of frames (1 to kMaxReplayFileFrames)
//       40     8  versions 2 and 3: the state hash after the last frame
//                 (zero when absent). Version 3's hashes values only; version
//                 2's hashed names too, which the runner no longer computes,
//                 so such a file is verified by its score alone.
//   40/48    8n  per frame: input word, then seed
//     end     4  CRC-32 (zlib) of every byte before it
//
// The reader takes exactly that many bytes and refuses anything else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Save.h"

enum ReplayStart : int32_t {
    StartStage1 = 1,
    StartStage2 = 2,
    StartPracticeBoss1 = 11,
    StartPracticeBoss2 = 12,
    StartPracticeBoss3 = 13,
    StartPracticeMidBoss = 14,
    // One attack of a boss: 100 x boss + attack number (from 1).
    StartPracticeAttacks = 100,
};

// Attacks of boss 1..3 on difficulty 0..2 (0 for anything else): boss 1
// skips its fourth on N, boss 3 its survival phase.
int BossAttackCount(int boss, int difficulty);
// The start point of a practice of attack `attack` of `boss`, and back
// (boss and attack 0 when the start point is not one).
int32_t StartOfAttackPractice(int boss, int attack);
void AttackOfStart(int32_t start, int& boss, int& attack);

inline constexpr uint32_t kReplayFileVersion = 3;
// The last version whose final state hash the runner cannot compute.
inline constexpr uint32_t kReplayFileNamedHashVersion = 2;
// About eighteen hours of play: far beyond any run, small enough to read whole.
inline constexpr uint32_t kMaxReplayFileFrames = 4000000;
inline constexpr size_t kReplayFileHeaderSize = 48;      // versions 2 and 3
inline constexpr size_t kReplayFileV1HeaderSize = 40;

struct ReplayFile {
    int32_t start = StartStage1;
    // The slot record: stage2Start follows from the start point.
    ReplaySlot record;
    // The runner's state hash after the last frame, when known: a playback
    // that parts from the run shows there even when the score matches.
    bool hasFinalHash = false;
    uint64_t finalHash = 0;

    bool IsPractice() const {
        return (start >= StartPracticeBoss1 && start <= StartPracticeMidBoss) ||
               (start > StartPracticeAttacks && start < 4 * StartPracticeAttacks);
    }
};

// The file of a used replay slot (a run from stage 1 or 2).
ReplayFile ReplayFileFromSlot(const ReplaySlot& slot);

// Always the current version.
std::vector<uint8_t> EncodeReplayFile(const ReplayFile& file);
// Checks everything before taking anything: on failure `out` is unchanged and
// `error` says what is wrong.
bool DecodeReplayFile(const uint8_t* data, size_t size, ReplayFile& out, std::string& error);

// Reads a regular file of at most the largest valid file's bytes; `error`
// says why not ("cannot read replay file 'x': it is a link loop", ...).
bool ReadReplayFile(const std::string& path, ReplayFile& out, std::string& error);
// Writes through WriteWholeFile (core/FileWrite.h): a failed write leaves no
// half file, and none of the files in `keep` (those being read) is written over.
bool WriteReplayFile(const std::string& path, const ReplayFile& file, std::string& error,
                     const std::vector<std::string>& keep = {});
