// artgen: draws every sprite and synthesises every sound of the art pack into
// an output folder, at paths equal to the resource paths. Usage:
//   artgen --assets DIR --out DIR [--threads N] [--only PREFIX]
// --assets names the game's assets folder, whose catalogue and economy say
// which families, counts and store packs are drawn; --only draws just the
// resources whose path (or whose item's path, for an icon) starts with PREFIX,
// and writes no manifest or contact sheet.
#include <fontconfig/fontconfig.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "contact_sheet.h"
#include "registry.h"
#include "resource_table.h"
#include "sounds.h"

namespace fs = std::filesystem;
using namespace artpack;

namespace {

// One worker per processor this process may run on: a run pinned to two
// cores (taskset, a container's CPU set) gets two, whatever the machine has.
unsigned defaultThreads() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return unsigned(std::max(1, CPU_COUNT(&allowed)));
    // Reached when the affinity call fails. hardware_concurrency may return 0 when the count is
    // unknown, and the maximum still gives one worker.
    return std::max(1u, std::thread::hardware_concurrency());
}

// Both members are indices into the resource list, not into the job list.
struct Job {
    std::size_t resource;
    std::optional<std::size_t> icon;  // the item's icon, drawn from its picture
};

// Pairs each icon with its item. With an item at index 4 and its icon at 9, the result holds the
// job {4, 9} and none for 9. An icon whose item is not listed keeps a job of its own. The map's
// keys point into the resource paths, so the list must not change meanwhile.
std::vector<Job> jobsOf(const std::vector<Resource>& resources) {
    std::map<std::string_view, std::size_t> byPath;
    for (std::size_t i = 0; i < resources.size(); ++i) byPath[resources[i].path] = i;
    std::vector<std::optional<std::size_t>> iconOf(resources.size());
    std::vector<bool> drawnWithItem(resources.size());
    for (std::size_t i = 0; i < resources.size(); ++i) {
        const std::string& path = resources[i].path;
        // An icon's path is the icon folder followed by the item's full path, so removing the
        // prefix gives the key to look up.
        if (resources[i].form != Form::Icon || path.rfind(kIconFolder, 0) != 0) continue;
        auto item = byPath.find(std::string_view(path).substr(kIconFolder.size()));
        if (item == byPath.end()) continue;
        iconOf[item->second] = i;
        drawnWithItem[i] = true;
    }
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < resources.size(); ++i)
        if (!drawnWithItem[i]) jobs.push_back({i, iconOf[i]});
    return jobs;
}

bool writeManifest(const std::vector<Resource>& resources, const fs::path& file) {
    std::ofstream out(file);
    for (const Resource& r : resources) out << fileNameOf(r.path, r.form) << '\n';
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, assetsDir, only;
    unsigned threads = defaultThreads();
    constexpr const char* kUsage = "usage: artgen --assets DIR --out DIR [--threads N] [--only PREFIX]\n";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (a == "--assets" && i + 1 < argc) {
            assetsDir = argv[++i];
        } else if (a == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else if (a == "--threads" && i + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else {
            std::fprintf(stderr, "artgen: unknown argument %s\n%s", a.c_str(), kUsage);
            return 2;
        }
    }
    if (outDir.empty() || assetsDir.empty()) {
        std::fprintf(stderr, "%s", kUsage);
        return 2;
    }
    std::vector<Resource> resources;
    try {
        runData() = readGameData(assetsDir);
        resources = allResources(gameData());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 2;
    }
    if (!only.empty()) {
        auto wanted = [&only](const Resource& r) {
            const std::string_view path = r.path;
            const std::string_view item =
                r.form == Form::Icon && path.rfind(kIconFolder, 0) == 0 ? path.substr(kIconFolder.size()) : path;
            return item.rfind(only, 0) == 0;
        };
        std::erase_if(resources, [&](const Resource& r) { return !wanted(r); });
    }
    const auto start = std::chrono::steady_clock::now();
    // Fonts are looked up once here, before any worker thread draws text.
    FcInit();

    std::error_code ec;
    for (const Resource& r : resources) fs::create_directories((fs::path(outDir) / r.path).parent_path(), ec);
    fs::create_directories(fs::path(outDir) / "ContactSheet", ec);

    // A wardrobe item and its icon are one job: the icon is drawn from the
    // picture of the item, which is then drawn only once.
    const std::vector<Job> jobs = jobsOf(resources);
    std::vector<std::optional<Canvas>> thumbs(resources.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logMutex;
    auto fail = [&](const std::string& what) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::fprintf(stderr, "artgen: %s\n", what.c_str());
        ++failures;
    };
    auto fileOf = [&](const Resource& r) { return (fs::path(outDir) / fileNameOf(r.path, r.form)).string(); };
    auto keep = [&](std::size_t i, const Canvas& picture) {
        const Resource& r = resources[i];
        if (!picture.writePng(fileOf(r))) fail("cannot write " + fileOf(r));
        thumbs[i] = makeThumbnail(picture, r.form);
    };
    auto work = [&] {
        for (std::size_t j; (j = next++) < jobs.size();) {
            const Job& job = jobs[j];
            const Resource& r = resources[job.resource];
            try {
                if (r.form == Form::Sound || r.form == Form::Music) {
                    if (!writeWav(fileOf(r), renderSound(r))) fail("cannot write " + fileOf(r));
                    continue;
                }
                const Canvas picture = renderPicture(r);
                keep(job.resource, picture);
                if (job.icon) keep(*job.icon, renderIcon(resources[*job.icon], picture));
            } catch (const std::exception& e) {
                fail(r.path + ": " + e.what());
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();

    int pages = 0;
    if (only.empty()) {
        if (!writeManifest(resources, fs::path(outDir) / "manifest.txt")) fail("cannot write manifest.txt");
        pages = writeContactSheet(resources, thumbs, (fs::path(outDir) / "ContactSheet").string(), threads);
        if (pages < 0) fail("cannot write the contact sheet");
    }

    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu resources, %d contact-sheet pages, %u threads, %.1f s\n", resources.size(), pages, threads,
                secs);
    return failures ? 1 : 0;
}
