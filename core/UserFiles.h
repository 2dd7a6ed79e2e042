// Files the player makes while playing (screenshots, practice replays): they
// go into folders beside global.sav, named by the local date and time.
#pragma once

#include <string>

// "<folder of global.sav>/<sub>", created if missing. Empty when it cannot be made.
std::string UserFolder(const std::string& sub);

// "<folder>/<prefix>YYYYMMDD-HHMMSS<ext>", with "-2", "-3" ... before the
// extension when that name is taken. Reads the wall clock: never call it from
// game logic.
std::string DatedFileName(const std::string& folder, const std::string& prefix, const std::string& ext);
