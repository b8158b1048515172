// artgen: draws every sprite and synthesises every sound of the art pack into
// an output folder, at paths equal to the resource paths. Usage:
//   artgen --out DIR [--threads N]
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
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

unsigned defaultThreads() {
    // The build machines are shared: stay within the project's parallelism cap.
    unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    return std::min(hw, 6u);
}

bool writeManifest(const std::vector<Resource>& resources, const fs::path& file) {
    std::ofstream out(file);
    for (const Resource& r : resources) out << r.path << fileExtension(r.form) << '\n';
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    unsigned threads = defaultThreads();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--out" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (a == "--threads" && i + 1 < argc) {
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else {
            std::fprintf(stderr, "artgen: unknown argument %s\nusage: artgen --out DIR [--threads N]\n", a.c_str());
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: artgen --out DIR [--threads N]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    // Fonts are looked up once here, before any worker thread draws text.
    FcInit();

    const std::vector<Resource> resources = allResources();
    std::error_code ec;
    for (const Resource& r : resources) fs::create_directories((fs::path(outDir) / r.path).parent_path(), ec);
    fs::create_directories(fs::path(outDir) / "ContactSheet", ec);

    std::vector<std::optional<Canvas>> thumbs(resources.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logMutex;
    auto fail = [&](const std::string& what) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::fprintf(stderr, "artgen: %s\n", what.c_str());
        ++failures;
    };
    auto work = [&] {
        for (std::size_t i; (i = next++) < resources.size();) {
            const Resource& r = resources[i];
            const std::string file = (fs::path(outDir) / (r.path + fileExtension(r.form))).string();
            try {
                if (r.form == Form::Sound || r.form == Form::Music) {
                    if (!writeWav(file, renderSound(r))) fail("cannot write " + file);
                } else {
                    Canvas picture = renderPicture(r);
                    if (!picture.writePng(file)) fail("cannot write " + file);
                    thumbs[i] = makeThumbnail(picture, r.form);
                }
            } catch (const std::exception& e) {
                fail(r.path + ": " + e.what());
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();

    if (!writeManifest(resources, fs::path(outDir) / "manifest.txt")) fail("cannot write manifest.txt");
    const int pages = writeContactSheet(resources, thumbs, (fs::path(outDir) / "ContactSheet").string(), threads);
    if (pages < 0) fail("cannot write the contact sheet");

    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu resources, %d contact-sheet pages, %u threads, %.1f s\n", resources.size(), pages, threads,
                secs);
    return failures ? 1 : 0;
}
