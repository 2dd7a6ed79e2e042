#include "game/Practice.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bosses/PhaseTable.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/PracticeHistory.h"
#include "core/ReplayFile.h"
#include "core/UserFiles.h"
#include "game/EndScreens.h"
#include "game/HighScores.h"
#include "game/PracticeLeadIn.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/AttackNote.h"
#include "run/PhaseIds.h"

int PracticeChoice = PracticeNone;
int PracticeAttackChoice = 0;

namespace {
// Where each fight stands on its stage's timeline.
int32_t FightFrame(int fight) {
    switch (fight) {
        case PracticeBoss1: return 8860;
        case PracticeBoss2: return 16170;
        case PracticeMidBoss: return 1230;   // the omen, thirty frames before the mid-boss
        case PracticeBoss3: return Difficulty == 2 ? 10100 : 9140;
        default: return 1;
    }
}

int FightStage(int fight) { return fight == PracticeBoss1 || fight == PracticeBoss2 ? 1 : 2; }

// The mid-boss comes thirty frames after its omen; every boss at once.
constexpr size_t kFightWithin = 40;
}  // namespace

int PracticeFightOfStart(int32_t start) {
    int boss = 0, attack = 0;
    AttackOfStart(start, boss, attack);
    if (boss != 0) return boss;
    return start >= StartPracticeBoss1 && start <= StartPracticeMidBoss ? start - StartPracticeBoss1 + 1 : PracticeNone;
}

int PracticeAttackOfStart(int32_t start) {
    int boss = 0, attack = 0;
    AttackOfStart(start, boss, attack);
    return attack;
}

int32_t StartOfPracticeFight(int fight, int attack) {
    if (attack > 0 && fight >= PracticeBoss1 && fight <= PracticeBoss3) return StartOfAttackPractice(fight, attack);
    return fight >= PracticeBoss1 && fight <= PracticeMidBoss ? StartPracticeBoss1 + fight - 1 : 0;
}

const char* PracticeFightName(int fight) {
    switch (fight) {
        case PracticeBoss1: return "1";
        case PracticeBoss2: return "2";
        case PracticeBoss3: return "3";
        case PracticeMidBoss: return "mid";
        default: return "";
    }
}

int PracticeFightFromName(const std::string& name) {
    for (int f = PracticeBoss1; f <= PracticeMidBoss; ++f)
        if (name == PracticeFightName(f)) return f;
    return PracticeNone;
}

bool ParsePracticeName(const std::string& name, int difficulty, int& fight, int& attack, std::string& error) {
    const size_t colon = name.find(':');
    fight = PracticeFightFromName(name.substr(0, colon));
    attack = 0;
    if (fight == PracticeNone) {
        error = "bad value '" + name + "' for --practice (1, 2, 3 or mid, then :ATTACK for a boss)";
        return false;
    }
    if (colon == std::string::npos) return true;
    const std::string number = name.substr(colon + 1);
    const bool digits = !number.empty() && number.size() <= 2 &&
                        number.find_first_not_of("0123456789") == std::string::npos;
    attack = digits ? std::stoi(number) : 0;
    const int most = BossAttackCount(fight, difficulty >= 0 && difficulty <= 2 ? difficulty : 1);
    if (fight == PracticeMidBoss || attack < 1 || attack > most) {
        error = fight == PracticeMidBoss ? "the mid-boss is practised whole (--practice mid)"
                                         : "bad attack '" + number + "' for --practice: boss " + PracticeFightName(fight) +
                                               " has attacks 1 to " + std::to_string(most) + " on this difficulty";
        attack = 0;
        return false;
    }
    return true;
}

std::vector<int32_t> AttackPhases(int fight, int difficulty) {
    if (difficulty < 0) difficulty = Difficulty;
    std::vector<int32_t> ids;
    const int count = BossAttackCount(fight, difficulty);
    const int32_t base = fight == PracticeBoss1 ? kBoss1First : fight == PracticeBoss2 ? kBoss2First : kBoss3First;
    if (fight < PracticeBoss1 || fight > PracticeBoss3) return ids;
    // Attack phases take every other id; boss 3 on N leaves out its survival phase.
    for (int32_t id = base; static_cast<int>(ids.size()) < count; id += 2)
        if (!(fight == PracticeBoss3 && difficulty == 0 && id == kBoss3Seventh)) ids.push_back(id);
    return ids;
}

int AttackNumber(int fight, int32_t phaseId) {
    const std::vector<int32_t> ids = AttackPhases(fight);
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == phaseId) return static_cast<int>(i) + 1;
    return 0;
}

const char* PracticeBossName(int fight) {
    switch (fight) {
        case PracticeBoss1: return "Tabby";
        case PracticeBoss2: return "Petra";
        case PracticeBoss3: return "Petra2";
        default: return "Mid-boss";
    }
}

scPractice::scPractice(int f, int a) : fight(f), attack(a), fightFrame(FightFrame(f)) {
    // The ship of a run from stage 2 once its stage has begun: full power and
    // the stage's extra life.
    ship->power = 400.0;
    ship->lives += 1;
    stage = FightStage(f);
    if (stage == 2) fogLevel = 255;
    PlayBgm(stage == 1 ? BgmStage1 : BgmStage2);
    // The first frame's timeline step runs the fight's own rule.
    stageFrame = fightFrame - 1;
}

bool scPractice::FightOver() const {
    if (mode > 0 || stage == 4) return true;
    // An attack practice ends with its attack (or a lead-in that never got there).
    if (attack > 0) return bossPhaseId != AttackPhases(fight)[static_cast<size_t>(attack) - 1];
    if (tally.fightSeen) return TimelineResumeFrame == 0;
    // Forty frames on, nothing holds the timeline: the fight never came (a
    // boss without an entry yet). Only a live practice asks, so its recording
    // counts the frames.
    return inputLog.size() >= kFightWithin && TimelineResumeFrame == 0;
}

void scPractice::Observe(int32_t phaseBefore, int livesBefore, int bombsBefore) {
    if (TimelineResumeFrame != 0) tally.fightSeen = true;
    const int lost = livesBefore - ship->lives;
    const int used = bombsBefore - ship->bombs;
    if (lost > 0) tally.misses += lost;
    if (used > 0) tally.bombs += used;
    if (lost > 0 || used > 0 || BombUsedFlag || MissFlag) spoiled = true;
    if (bossPhaseId != phaseBefore) {
        if (IsAttack(static_cast<PhaseId>(phaseBefore))) {
            tally.attacks += 1;
            if (!spoiled) tally.captured += 1;
            KeepAttempt(phaseBefore, !spoiled, LastAttackNote.bonus > 0 ? static_cast<uint32_t>(LastAttackNote.bonus) : 0);
        }
        spoiled = false;
    } else if (mode > 0 && IsAttack(static_cast<PhaseId>(bossPhaseId)) && !lostInAttack) {
        // The ship was lost during an attack: an attempt without a capture.
        lostInAttack = true;
        tally.attacks += 1;
        KeepAttempt(bossPhaseId, false, 0);
    }
}

void scPractice::KeepAttempt(int32_t phaseId, bool captured, uint32_t bonus) {
    // Only the player's own tries count: not a replay, not the headless runner.
    const int number = AttackNumber(fight, phaseId);
    if (PlaybackSlot != 0 || SimInvincible || historyKept || number == 0) return;
    if (mode > 0) historyKept = true;
    KeepPracticeAttempt(fight, number, Difficulty, captured, bonus);
}

void scPractice::Update() {
    // A playback ends by itself after the recorded frames; only a live
    // practice has a result screen.
    if (over || (PlaybackSlot == 0 && FightOver())) {
        over = true;
        ResultFrame();
        return;
    }
    const int32_t phaseBefore = bossPhaseId;
    const int livesBefore = ship->lives;
    const int bombsBefore = ship->bombs;
    scGame::Update();
    if (pauseCount == 0) Observe(phaseBefore, livesBefore, bombsBefore);
    // The pause menu's retry restarts the practice, not a run.
    if (Finished && (NextScene == SceneGame || NextScene == SceneGameStage2)) NextScene = ScenePractice;
}

ReplayFile PracticeReplay(int fight, int attack, int difficulty, uint32_t score, const std::vector<int32_t>& inputs,
                          const std::vector<int32_t>& seeds) {
    ReplayFile file;
    file.start = StartOfPracticeFight(fight, attack);
    file.record.difficultyCode = difficulty + 1;
    file.record.score = score;
    const LocalDate today = Today();
    file.record.year = today.year;
    file.record.month = today.month;
    file.record.day = today.day;
    file.record.inputs = inputs;
    file.record.seeds = seeds;
    return file;
}

bool PracticeOver(const scGame& game) {
    const auto* practice = dynamic_cast<const scPractice*>(&game);
    return practice && practice->FightOver();
}

scGame* StartPractice(int fight, int attack) {
    if (attack < 0 || attack > BossAttackCount(fight, Difficulty)) attack = 0;
    auto* game = new scPractice(fight, attack);
    CurrentGame = game;
    if (attack > 0) {
        const int32_t target = AttackPhases(fight)[static_cast<size_t>(attack) - 1];
        game->leadInFrames = PlayPracticeLeadIn(*game, target, static_cast<uint32_t>(StartOfPracticeFight(fight, attack)));
    }
    return game;
}
