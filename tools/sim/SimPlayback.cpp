// velmora-sim play and verify: a replay slot of a save file played back as
// the title starts it.
#include <algorithm>

#include "core/Save.h"
#include "game/scGame.h"
#include "tools/sim/Sim.h"
#include "tools/sim/SimSave.h"

int SimPlay(const SimOptions& o, std::ostream& out, std::ostream& err, SimResult* result) {
    if (o.savePath.empty() || o.slot < 0 || o.slot > 4) {
        err << "velmora-sim: " << o.command << " needs --save FILE --slot K (0 to 4)\n";
        return 2;
    }
    // Say what is wrong with the file itself, not that the slot is empty.
    if (const std::string problem = LoadCommandSave(o.savePath, false, err); !problem.empty()) {
        err << "velmora-sim: " << problem << '\n';
        return 2;
    }
    const ReplaySlot& slot = ReplaySlots[o.slot];
    if (slot.Empty()) {
        err << "velmora-sim: slot " << o.slot << " of '" << o.savePath << "' holds no replay\n";
        return 2;
    }
    SimOptions p = o;
    p.command = "run";
    p.savePath.clear();
    p.inputPath.clear();
    p.bot.clear();
    p.startFrame = 0;
    // As the title does: the slot's difficulty (kept for an unknown code) and
    // a run from stage 2 for a replay that began there.
    if (slot.difficultyCode >= 1 && slot.difficultyCode <= 3) p.difficulty = slot.difficultyCode - 1;
    else p.difficulty = Difficulty;
    p.stage = slot.stage2Start == 1 ? 2 : 1;
    p.playbackSlot = o.slot + 1;
    // The playback ends by itself on the frame after its last one.
    p.frames = static_cast<int64_t>(std::min(slot.inputs.size(), slot.seeds.size())) + 1;
    return SimRun(p, out, err, result);
}

int SimVerify(const SimOptions& o, std::ostream& out, std::ostream& err) {
    SimResult r;
    if (int rc = SimPlay(o, out, err, &r); rc != 0) return rc;
    const ReplaySlot& slot = ReplaySlots[o.slot];
    const int64_t recorded = static_cast<int64_t>(std::min(slot.inputs.size(), slot.seeds.size()));
    // The end: every recorded frame played, the scene then finished by itself.
    const bool reachedEnd = r.finished && r.replayFrame >= recorded;
    const bool ok = reachedEnd && r.finalScore == slot.score;
    out << "{\"type\":\"verify\",\"ok\":" << (ok ? "true" : "false") << ",\"frame\":" << r.framesRun
        << ",\"recordedFrames\":" << recorded << ",\"score\":" << r.finalScore
        << ",\"recordedScore\":" << slot.score << "}\n";
    return ok ? 0 : 1;
}
