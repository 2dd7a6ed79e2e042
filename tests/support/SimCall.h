// Calls the headless runner in-process, as the command line would.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game/scGame.h"
#include "tools/sim/Sim.h"

struct SimOutcome {
    int code;
    std::string out, err;
};

inline SimOutcome RunSim(std::vector<std::string> args) {
    args.insert(args.begin(), "velmora-sim");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int code = SimMain(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

// `velmora-sim verify --replay FILE` after the test's own scene is gone: the
// runner plays in this process with pools of its own.
inline SimOutcome VerifyAfter(scGame*& game, std::string file) {   // a copy: the scene may hold it
    delete game;
    game = nullptr;
    CurrentGame = nullptr;
    return RunSim({"verify", "--replay", file});
}

// The first line of the runner's output with the JSON "type" given, or "".
inline std::string LineOf(const std::string& text, const std::string& type) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find("\"type\":\"" + type + "\"") != std::string::npos) return line;
    return "";
}
