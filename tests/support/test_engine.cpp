#include "support/test_engine.h"

#include <atomic>
#include <fstream>
#include <random>

#include <unistd.h>

namespace testing_support {

std::filesystem::path sourceAssets() { return std::filesystem::path(STYLEDUEL_SOURCE_DIR) / "assets"; }
std::filesystem::path buildArt() { return std::filesystem::path(STYLEDUEL_DATA_DIR) / "art"; }

LogCapture::LogCapture() {
    engine::Log::setQuiet(true);
    engine::Log::setSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    engine::Log::resetSink();
    engine::Log::setQuiet(false);
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

size_t LogCapture::count(const std::string& fragment) const {
    size_t n = 0;
    for (auto& l : lines_) n += l.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("styleduel-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

TestEngine::TestEngine(std::filesystem::path assets, uint64_t seed) {
    engine::EngineConfig cfg;
    cfg.assetsDir = std::move(assets);
    cfg.artDir = buildArt();
    cfg.seed = seed;
    engine = std::make_unique<engine::Engine>(cfg);
    engine->scenes().readBuildOrder();
}

void TestEngine::run(double seconds) {
    int count = static_cast<int>(seconds / engine::kFixedStep + 0.5);
    frames(count);
}

void TestEngine::frames(int count) {
    for (int i = 0; i < count; ++i) engine->step(engine::kFixedStep);
}

std::filesystem::path writeScene(const TempDir& dir, const std::string& name, const std::string& json) {
    std::filesystem::create_directories(dir.path() / "scenes");
    std::ofstream(dir.path() / "scenes" / (name + ".json")) << json;
    return dir.path();
}

} // namespace testing_support
