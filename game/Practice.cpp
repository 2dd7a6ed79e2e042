#include "game/Practice.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "bosses/PhaseTable.h"
#include "core/Assets.h"
#include "core/Input.h"
#include "core/ReplayFile.h"
#include "core/UserFiles.h"
#include "game/EndScreens.h"
#include "game/HighScores.h"
#include "platform/Platform.h"
#include "player/CMyShip.h"
#include "run/PhaseIds.h"

int PracticeChoice = PracticeNone;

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

const char* const kDifficultyNames[3] = {"N", "H", "EX"};
}  // namespace

int PracticeFightOfStart(int32_t start) {
    return start >= StartPracticeBoss1 && start <= StartPracticeMidBoss ? start - StartPracticeBoss1 + 1 : PracticeNone;
}

int32_t StartOfPracticeFight(int fight) {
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

scPractice::scPractice(int f) : fight(f), fightFrame(FightFrame(f)) {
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
        }
        spoiled = false;
    }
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

void scPractice::ResultFrame() {
    resultFrames += 1;
    ClearScreen();
    FieldRedrawOnly = true;
    DrawField();
    FieldRedrawOnly = false;
    DrawDim(std::min(120, resultFrames * 6));
    SetBlendMode(BlendNone, 255);

    char line[160];
    const unsigned white = GetColor(255, 255, 255);
    const char* name = fight == PracticeMidBoss ? "mid-boss" : fight == PracticeBoss1 ? "boss 1"
                     : fight == PracticeBoss2 ? "boss 2" : "boss 3";
    const char* diff = Difficulty >= 0 && Difficulty <= 2 ? kDifficultyNames[Difficulty] : "?";
    std::snprintf(line, sizeof line, "Practice %s (%s)", name, diff);
    DrawText(60, 170, line, white);
    if (!tally.fightSeen) {
        DrawText(60, 200, "This fight is not in the game yet.", white);
    } else {
        std::snprintf(line, sizeof line, "%s   bonuses %d/%d   misses %d   bombs %d",
                      mode == ModeGameOver ? "lost" : "over", tally.captured, tally.attacks, tally.misses, tally.bombs);
        DrawText(60, 200, line, white);
    }
    DrawText(60, 250, "Z retry   X save replay   Esc title", white);
    if (!savedReplay.empty()) DrawText(60, 280, ("replay saved: " + savedReplay).c_str(), white);
    fps.Draw(616, 468);
    PresentFrame();

    if (resultFrames <= 30) return;   // a held fire button must not retry at once
    if (Pressed(BtnShot)) {
        PlaySe(SeSelect);
        Finished = true;
        NextScene = ScenePractice;
    } else if (Pressed(BtnEsc)) {
        PlaySe(SeCancel);
        Finished = true;
        NextScene = SceneTitle;
    } else if (Pressed(BtnBomb) && savedReplay.empty() && !inputLog.empty()) {
        const std::string folder = UserFolder("replays");
        std::string error;
        const ReplayFile file = PracticeReplay(fight, Difficulty, score, inputLog, seedLog);
        const std::string path = folder.empty() ? "" : DatedFileName(folder, "practice-", ".vrp");
        if (!path.empty() && WriteReplayFile(path, file, error)) {
            savedReplay = path;
            PlaySe(SeReplaySave);
        } else {
            PlaySe(SeCancel);
        }
    }
}

ReplayFile PracticeReplay(int fight, int difficulty, uint32_t score, const std::vector<int32_t>& inputs,
                          const std::vector<int32_t>& seeds) {
    ReplayFile file;
    file.start = StartOfPracticeFight(fight);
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

scGame* StartPractice(int fight) {
    auto* game = new scPractice(fight);
    CurrentGame = game;
    return game;
}
