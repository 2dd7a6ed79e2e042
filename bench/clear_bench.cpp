// Verifying a whole EX clear headless, as `velmora-sim verify` does: the
// replay of an invincible steady-bot run from stage 1 frame 1 through all
// three bosses, the ending and the clear screen is recorded once (not timed),
// then played back and checked against its stored score. Goal: under one
// second per verify.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "tools/sim/Sim.h"

namespace {

void BM_VerifyWholeExClear(benchmark::State& state) {
    char path[] = "/tmp/velmora-clear-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(fd);
    std::remove(path);

    SimOptions record;
    record.difficulty = 2;
    record.invincible = true;
    record.bot = "steady";
    record.savePath = path;
    record.slot = 0;
    SimResult recorded;
    std::ostringstream out, err;
    if (SimRun(record, out, err, &recorded) != 0) {
        state.SkipWithError("the recording failed");
        return;
    }

    SimOptions verify;
    verify.command = "verify";
    verify.savePath = path;
    verify.slot = 0;
    verify.invincible = true;
    for (auto _ : state) {
        std::ostringstream vout, verr;
        if (SimVerify(verify, vout, verr) != 0) state.SkipWithError("the replay did not verify");
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(recorded.inputLog.size()));
    std::remove(path);
}

}  // namespace

BENCHMARK(BM_VerifyWholeExClear)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
