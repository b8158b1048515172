/*
 * Takes over the log's sink for the object's lifetime and stores lines under a mutex, as writers
 * and readers may be on different threads. The sink captures this, so the destructor has to detach
 * it before the members go.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <utility>

namespace testing_support {

LogCapture::LogCapture() {
    engine::Log::setQuiet(true);
    engine::Log::setSink([this](std::string_view line) {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    });
}

LogCapture::~LogCapture() {
    engine::Log::resetSink();
    engine::Log::setQuiet(false);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool LogCapture::has(const std::string& exact) const {
    std::lock_guard lock(mutex_);
    return std::find(lines_.begin(), lines_.end(), exact) != lines_.end();
}

size_t LogCapture::count(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    // Counts lines, not occurrences: a line with the fragment twice adds one.
    return static_cast<size_t>(std::count_if(
        lines_.begin(), lines_.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

std::vector<std::string> LogCapture::take() {
    std::lock_guard lock(mutex_);
    // Copying and emptying under one lock loses no line written in between.
    return std::exchange(lines_, {});
}

}  // namespace testing_support
