// Command-line options of the game and its tools: "--name=value" is the same
// option as "--name value".
#pragma once

#include <string>

// Splits "--name=value" into `arg` = "--name" and `value`; true when it did.
// Anything else (no "--", no '=') is left as it is.
inline bool SplitOptionValue(std::string& arg, std::string& value) {
    const size_t eq = arg.find('=');
    if (arg.rfind("--", 0) != 0 || eq == std::string::npos) return false;
    value = arg.substr(eq + 1);
    arg = arg.substr(0, eq);
    return true;
}
