/*
 * Builds paths for the player's own files: folders beside global.sav, created on demand, and file
 * names stamped with the local time, numbered when a name is taken.
 */
#include "core/UserFiles.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "core/Save.h"

namespace fs = std::filesystem;

std::string UserFolder(const std::string& sub) {
    fs::path folder = fs::path(SavePath).parent_path() / sub;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that cannot be created, or a path that exists but is not a folder, gives an empty
    // string. An empty path becomes ".".
    if (ec || !fs::is_directory(folder, ec)) return {};
    return folder.empty() ? std::string(".") : folder.string();
}

std::string DatedFileName(const std::string& folder, const std::string& prefix, const std::string& ext) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const fs::path base = fs::path(folder) / (prefix + stamp);
    std::error_code ec;
    fs::path name = base.string() + ext;
    // Any entry takes the name, a link to nothing too: writing through it
    // would put the file wherever the link points.
    auto taken = [&](const fs::path& p) { return fs::symlink_status(p, ec).type() != fs::file_type::not_found; };
    // Tries "-2" through "-999". After those, the last candidate is returned whether or not it is
    // taken.
    for (int i = 2; taken(name) && i < 1000; ++i) name = base.string() + "-" + std::to_string(i) + ext;
    return name.string();
}
