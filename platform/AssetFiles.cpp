// The asset tree through PhysFS: the root folder mounted at "/", and with
// archives switched on, "<root>/<top>.<ext>" mounted at "<top>" in front of a
// folder of the same name. Everything is read into memory from here.
#include "platform/AssetFiles.h"

#include <physfs.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Platform.h"
#include "platform/TestHooks.h"

namespace {

std::string g_explicitRoot;        // SetAssetRoot; empty = default
std::string g_effectiveRoot;       // what GetAssetRoot hands out
bool g_useArchive = false;
std::string g_archiveExtension;
bool g_mounted = false;
bool g_dirty = true;               // settings changed since the last mount
int g_generation = 0;

std::string DefaultRoot() {
    if (const char* env = std::getenv("VELMORA_DATA"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "data";
    return (exe.parent_path() / "data").string();
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

void Unmount() {
    if (PHYSFS_isInit()) PHYSFS_deinit();
    g_mounted = false;
}

void MountArchives(const std::string& root) {
    const std::string wanted = Lower(g_archiveExtension);
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
        std::error_code fileEc;
        if (!entry.is_regular_file(fileEc)) continue;
        const auto& path = entry.path();
        const std::string ext = path.extension().string();   // with its dot
        if (ext.size() < 2 || Lower(ext.substr(1)) != wanted) continue;
        // Prepended, so the archive's files win over a loose folder of the same name.
        PHYSFS_mount(path.string().c_str(), path.stem().string().c_str(), 0);
    }
}

bool Mount() {
    if (g_mounted && !g_dirty) return true;
    Unmount();
    g_dirty = false;
    ++g_generation;
    if (!PHYSFS_init(nullptr)) return false;
    // The asset build may link big files into the tree instead of copying
    // them; game paths still cannot climb out (".." is refused).
    PHYSFS_permitSymbolicLinks(1);
    const std::string root = GetAssetRoot();
    PHYSFS_mount(root.c_str(), nullptr, 1);   // a missing root simply finds nothing
    if (g_useArchive && !g_archiveExtension.empty()) MountArchives(root);
    g_mounted = true;
    return true;
}

}  // namespace

std::string NormaliseAssetPath(const char* path) {
    if (!path) return {};
    std::string out;
    std::string part;
    for (const char* p = path;; ++p) {
        const char c = *p;
        if (c != '\\' && c != '/' && c != '\0') {
            part += c;
            continue;
        }
        if (part == "..") return {};
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        part.clear();
        if (c == '\0') break;
    }
    return out;
}

bool AssetExists(const std::string& path) {
    if (path.empty() || !Mount()) return false;
    PHYSFS_Stat st;
    if (!PHYSFS_stat(path.c_str(), &st)) return false;
    return st.filetype == PHYSFS_FILETYPE_REGULAR || st.filetype == PHYSFS_FILETYPE_SYMLINK;
}

bool ReadAsset(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    if (path.empty() || !Mount()) return false;
    PHYSFS_File* f = PHYSFS_openRead(path.c_str());
    if (!f) return false;
    const PHYSFS_sint64 length = PHYSFS_fileLength(f);
    bool ok = length >= 0;
    if (ok) {
        out.resize(size_t(length));
        ok = PHYSFS_readBytes(f, out.data(), PHYSFS_uint64(length)) == length;
    }
    PHYSFS_close(f);
    if (!ok) out.clear();
    return ok;
}

long ReadAssetPrefix(const std::string& path, void* buffer, size_t n) {
    if (path.empty() || !Mount()) return -1;
    PHYSFS_File* f = PHYSFS_openRead(path.c_str());
    if (!f) return -1;
    const PHYSFS_sint64 got = PHYSFS_readBytes(f, buffer, n);
    PHYSFS_close(f);
    return long(got);
}

int AssetMountGeneration() {
    Mount();
    return g_generation;
}

void AssetFilesShutdown() {
    Unmount();
    g_dirty = true;
}

void SetAssetRoot(const char* dir) {
    const std::string root = dir ? dir : "";
    if (root == g_explicitRoot) return;
    g_explicitRoot = root;
    g_dirty = true;
}

const char* GetAssetRoot() {
    g_effectiveRoot = g_explicitRoot.empty() ? DefaultRoot() : g_explicitRoot;
    return g_effectiveRoot.c_str();
}

void SetUseArchive(bool on) {
    if (on == g_useArchive) return;
    g_useArchive = on;
    g_dirty = true;
}

void SetArchiveExtension(const char* ext) {
    std::string e = ext ? ext : "";
    if (!e.empty() && e[0] == '.') e.erase(0, 1);
    if (e == g_archiveExtension) return;
    g_archiveExtension = e;
    g_dirty = true;
}
