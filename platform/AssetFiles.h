// The asset tree: the root folder (and archives standing for its top folders)
// mounted through PhysFS. Paths come from game code with '\' separators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// "graphic\\chara\\x.png" -> "graphic/chara/x.png". Empty when the path is
// unusable: empty, or climbing out of the root with "..".
std::string NormaliseAssetPath(const char* path);

// The functions below take normalised paths.
bool AssetExists(const std::string& path);
bool ReadAsset(const std::string& path, std::vector<uint8_t>& out);
// Reads up to n bytes from the start of the file; returns the count read, -1 on failure.
long ReadAssetPrefix(const std::string& path, void* buffer, size_t n);

// Counts remounts (asset root or archive settings changed, platform restarted):
// a picture registered under an older mount must not be mistaken for a newer one.
int AssetMountGeneration();
void AssetFilesShutdown();
