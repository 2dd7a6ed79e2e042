// Deterministic zip archives: the ".vel" archives the platform layer mounts
// in place of a top folder of the asset tree.
#pragma once

#include <string>
#include <vector>

struct ZipEntry {
    std::string name;   // '/' separated, relative to the archive root
    std::string data;
};

// Builds a zip archive of the entries in name order, with a fixed time stamp
// and no extra fields, so the same files always give the same bytes.
// Entries that deflate well are deflated; PNG and Ogg data are stored.
std::string BuildZip(std::vector<ZipEntry> entries);

// Packs every file under root/folder into root/folder.vel (names inside the
// archive are relative to root/folder). Returns the number of files packed.
int PackFolder(const std::string& root, const std::string& folder);
