/*
 * Builds byte-for-byte repeatable zip archives in memory and writes a folder's files out as one.
 * BuildZip sorts the entries by name, then writes each one's local header and body to the output
 * while adding its central directory record to a second buffer. That buffer and the end record are
 * appended last. RawDeflate and AlreadyCompressed decide, per entry, whether the body is deflated
 * or stored. PackFolder reads a folder tree into entries, hands them to BuildZip and writes the
 * result beside the folder.
 */
#include "ZipWriter.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {
// 1980-01-01 00:00:00, the earliest DOS date: no clock reaches the archive.
constexpr uint16_t kDosTime = 0;
// DOS date bits: year since 1980 from bit 9, month from bit 5, day in the low 5 bits.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;

// Little-endian, as every zip field is; bits above 16 are dropped.
void Put16(std::string& s, uint32_t v) {
    s.push_back(char(v & 0xff));
    s.push_back(char((v >> 8) & 0xff));
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xffff);
    Put16(s, v >> 16);
}

// Negative window bits give raw deflate with no zlib header or trailer, which zip method 8 needs.
std::string RawDeflate(const std::string& in) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // deflateBound sizes the buffer so one Z_FINISH call can hold the whole output.
    std::string out(deflateBound(&z, uLong(in.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    int rc = deflate(&z, Z_FINISH);
    // Freed before the result is checked, so a failed deflate does not leak the stream.
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
    out.resize(z.total_out);
    return out;
}

// Case-sensitive suffix test, so "a.PNG" is still deflated.
bool AlreadyCompressed(const std::string& name) {
    auto ends = [&](const char* ext) {
        std::string e(ext);
        return name.size() >= e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0;
    };
    return ends(".png") || ends(".ogg");
}
}  // namespace

std::string BuildZip(std::vector<ZipEntry> entries) {
    // Sorting by name makes the output independent of directory order. Duplicate names are all
    // kept.
    std::sort(entries.begin(), entries.end(), [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    std::string out, central;
    for (const ZipEntry& e : entries) {
        // The CRC is of the uncompressed data, as the format requires.
        uint32_t crc = uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size())));
        std::string packed;
        uint16_t method = 0;
        if (!AlreadyCompressed(e.name)) {
            packed = RawDeflate(e.data);
            // Deflate is kept only if it is strictly smaller: a 100-byte file that deflates to 104
            // bytes is stored.
            if (packed.size() < e.data.size()) method = 8;
        }
        const std::string& body = method == 8 ? packed : e.data;
        // Taken before the header is written; the central record points back here.
        uint32_t offset = uint32_t(out.size());
        // Local file header.
        Put32(out, 0x04034b50);
        // Version 2.0 is needed to extract.
        Put16(out, 20);
        Put16(out, 0x0800);   // names are UTF-8
        Put16(out, method);
        Put16(out, kDosTime);
        Put16(out, kDosDate);
        Put32(out, crc);
        // Sizes are truncated to 32 bits; there are no zip64 fields.
        Put32(out, uint32_t(body.size()));
        Put32(out, uint32_t(e.data.size()));
        Put16(out, uint32_t(e.name.size()));
        Put16(out, 0);
        out += e.name;
        out += body;
        // Central directory record.
        Put32(central, 0x02014b50);
        Put16(central, 0x0314);   // made by: Unix, version 2.0
        Put16(central, 20);
        Put16(central, 0x0800);
        Put16(central, method);
        Put16(central, kDosTime);
        Put16(central, kDosDate);
        Put32(central, crc);
        Put32(central, uint32_t(body.size()));
        Put32(central, uint32_t(e.data.size()));
        Put16(central, uint32_t(e.name.size()));
        // Extra field length, comment length, start disk, then internal attributes.
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        Put16(central, 0);
        // The Unix mode sits in the high half of the external attributes.
        Put32(central, 0100644u << 16);   // -rw-r--r--
        Put32(central, offset);
        central += e.name;
    }
    uint32_t centralOffset = uint32_t(out.size());
    out += central;
    Put32(out, 0x06054b50);
    // Disk numbers are both 0, for a single-disk archive.
    Put16(out, 0);
    Put16(out, 0);
    // The entry counts are 16-bit, so more than 65535 entries wrap.
    Put16(out, uint32_t(entries.size()));
    Put16(out, uint32_t(entries.size()));
    Put32(out, uint32_t(central.size()));
    Put32(out, centralOffset);
    Put16(out, 0);
    return out;
}

int PackFolder(const std::string& root, const std::string& folder) {
    namespace fs = std::filesystem;
    fs::path base = fs::path(root) / folder;
    std::vector<ZipEntry> entries;
    // This throws if base does not exist.
    for (const auto& it : fs::recursive_directory_iterator(base)) {
        // is_regular_file follows symlinks, so a link to a file is packed and directories are
        // skipped.
        if (!it.is_regular_file()) continue;
        std::ifstream in(it.path(), std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        // generic_string gives '/' separators on every platform.
        entries.push_back({fs::relative(it.path(), base).generic_string(), ss.str()});
    }
    // Counted before the entries are moved into BuildZip.
    const int count = int(entries.size());
    std::string zip = BuildZip(std::move(entries));
    std::ofstream out(fs::path(root) / (folder + ".vel"), std::ios::binary | std::ios::trunc);
    out.write(zip.data(), std::streamsize(zip.size()));
    // Only failures of the open or the write are reported here; read errors above go unchecked.
    if (!out) throw std::runtime_error("cannot write " + folder + ".vel");
    return count;
}
