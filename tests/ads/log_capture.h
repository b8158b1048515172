/*
 * Routes the engine's log into a vector for as long as the object exists; the searches work on a
 * copy from lines(), so the mutex is held just for the copying and never taken twice.
 */
#pragma once
// Collects the log lines written while it lives.
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "platform/log.h"

namespace adtest {

class LogCapture {
public:
    LogCapture() {
        engine::Log::setQuiet(true);
        // The sink holds a raw pointer to this object, so the destructor has to reset it before
        // the members go away.
        engine::Log::setSink([this](std::string_view line) {
            std::lock_guard lock(mutex_);
            lines_.emplace_back(line);
        });
    }
    ~LogCapture() {
        engine::Log::resetSink();
        engine::Log::setQuiet(false);
    }
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    bool has(const std::string& exact) const {
        const auto all = lines();
        return std::find(all.begin(), all.end(), exact) != all.end();
    }
    bool hasContaining(const std::string& part) const {
        const auto all = lines();
        return std::any_of(all.begin(), all.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

} // namespace adtest
