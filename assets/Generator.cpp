/*
 * Builds every asset file under the output folder and reports how long it took. Generate turns
 * each entry of the picture and sound tables into a Job, adds six font and licence files, and
 * keeps only paths that match the optional filter. RunJobs sorts the jobs heaviest first and lets
 * worker threads claim them by index. It keeps the first error and rethrows it once all workers
 * have joined. Packing into archives runs only after every file is on disk.
 */
#include "Generator.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Ambience.h"
#include "AssetTable.h"
#include "Canvas.h"
#include "Music.h"
#include "OggWriter.h"
#include "Sfx.h"
#include "ZipWriter.h"

namespace fs = std::filesystem;

namespace {
// A full run clears these folders and their archives first; packing afterwards walks the same
// list.
constexpr const char* kTopFolders[] = {"graphic", "sound", "font"};

// Creates any missing parent folders so nested table paths need no setup, and throws with the path
// when the write fails.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Returns the whole file as raw bytes; throws when the file cannot be opened.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Serial numbers derived from the path keep every Ogg stream distinct and
// the output reproducible.
uint32_t SerialFor(const std::string& path) {
    // Each byte is XORed in and then multiplied; unsigned arithmetic wraps modulo 2^32, so equal
    // paths always give equal serials.
    uint32_t h = 2166136261u;
    for (char c : path) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// `make` returns the finished bytes; `path` is relative to the output root.
struct Job {
    std::string path;
    double weight;   // rough cost, heaviest first so two workers finish together
    std::function<std::string()> make;
};

// Runs the jobs on `threads` workers. Each job writes its own file, so the
// bytes written never depend on which worker ran what.
void RunJobs(std::vector<Job>& jobs, int threads, const fs::path& root, bool verbose) {
    // Sorts by descending weight, so music jobs (weight 100 plus seconds) start before pictures
    // and the zero-weight font copies run last; stable_sort keeps table order among equal weights.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.weight > b.weight; });
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string error;
    auto worker = [&] {
        for (;;) {
            // fetch_add gives each index to exactly one worker; a worker stops once the counter
            // passes the end.
            size_t i = next.fetch_add(1);
            if (i >= jobs.size()) return;
            try {
                auto t0 = std::chrono::steady_clock::now();
                // The job renders outside any lock so workers overlap. The mutex only keeps
                // progress lines and the error string intact.
                WriteFile(root / jobs[i].path, jobs[i].make());
                if (verbose) {
                    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                    std::lock_guard<std::mutex> g(errorLock);
                    std::printf("  %6.2fs %s\n", s, jobs[i].path.c_str());
                }
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> g(errorLock);
                // Only the first failure is kept; the remaining jobs still run.
                if (error.empty()) error = jobs[i].path + ": " + e.what();
            }
        }
    };
    std::vector<std::thread> pool;
    // Starts threads - 1 extra threads and uses the calling thread as the last worker, so threads
    // = 1 runs everything inline.
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    // Thrown only after every join, so no worker still uses the captured locals.
    if (!error.empty()) throw std::runtime_error(error);
}
}  // namespace

std::string RenderPicture(const PictureSpec& spec) {
    Canvas canvas(spec.width, spec.height);
    spec.paint(canvas);
    return canvas.EncodePng();
}

int Generate(const GenerateOptions& o) {
    auto t0 = std::chrono::steady_clock::now();
    fs::path root(o.outDir);
    try {
        // A filtered run deletes nothing, so files outside the filter survive.
        if (o.only.empty()) {
            // Start from a clean tree so files dropped from the table go too.
            for (const char* top : kTopFolders) {
                fs::remove_all(root / top);
                fs::remove(root / (std::string(top) + ".vel"));
            }
        }
        fs::create_directories(root);

        std::vector<Job> jobs;
        // Plain substring test: with only = "sound/", any path containing that text is kept; an
        // empty filter keeps everything.
        auto wanted = [&](const std::string& path) { return o.only.empty() || path.find(o.only) != std::string::npos; };
        for (const PictureSpec& p : Pictures()) {
            if (!wanted(p.path)) continue;
            // Weight is the picture's area in megapixels, e.g. 640 x 480 gives about 0.31.
            jobs.push_back({p.path, 1e-6 * p.width * p.height, [&p] { return RenderPicture(p); }});
        }
        for (const SoundSpec& s : Sounds()) {
            if (!wanted(s.path)) continue;
            // Ambience and music are encoded as two channels and effects as one; every stream gets
            // its serial from its path.
            if (s.ambience) {
                jobs.push_back({s.path, 5.0 + double(s.frames) / s.sampleRate, [&s] {
                                    return EncodeOggVorbis(RenderAmbience(s.index), 2, s.sampleRate, 0.4f, SerialFor(s.path));
                                }});
            } else if (s.music) {
                jobs.push_back({s.path, 100.0 + double(s.frames) / s.sampleRate, [&s] {
                                    return EncodeOggVorbis(RenderTrack(s.index), 2, s.sampleRate, 0.35f, SerialFor(s.path));
                                }});
            } else {
                jobs.push_back({s.path, 1.0 + double(s.frames) / s.sampleRate, [&s] {
                                    return EncodeOggVorbis(SynthesiseEffect(s.index, s.take), 1, s.sampleRate, 0.4f, SerialFor(s.path));
                                }});
            }
        }
        // The test is on the text "font/" itself, so the six font files go together, copied only
        // when the filter is empty or occurs within "font/".
        if (wanted("font/")) {
            jobs.push_back({"font/VL-Gothic-Regular.ttf", 0, [] { return ReadFile(VELMORA_FONT_FILE); }});
            jobs.push_back({"font/VL-Gothic-LICENSE.txt", 0, [] { return ReadFile(VELMORA_FONT_LICENSE); }});
            jobs.push_back({"font/Lato-Medium.ttf", 0, [] { return ReadFile(VELMORA_BODY_FONT_FILE); }});
            jobs.push_back({"font/Lato-LICENSE.txt", 0, [] { return ReadFile(VELMORA_BODY_FONT_LICENSE); }});
            jobs.push_back({"font/LinLibertine_RB.otf", 0, [] { return ReadFile(VELMORA_DISPLAY_FONT_FILE); }});
            jobs.push_back({"font/LinLibertine-LICENSE.txt", 0, [] { return ReadFile(VELMORA_DISPLAY_FONT_LICENSE); }});
        }
        // Clamps zero or negative thread counts to one worker.
        RunJobs(jobs, std::max(1, o.threads), root, o.verbose);

        // Packs only folders that exist, so a filtered run packs whatever is on disk.
        if (o.pack) {
            for (const char* top : kTopFolders)
                if (fs::exists(root / top)) PackFolder(root.string(), top);
        }
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // The count is jobs run, which is also the number of files written.
        std::printf("velmora-assetgen: %zu files in %.1f s -> %s\n", jobs.size(), s, root.string().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmora-assetgen: %s\n", e.what());
        return 1;
    }
}
