#pragma once
// Captures every log line written while it lives (from any thread: the ad
// layer's fetch logs from its worker).
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    // Whether a line equals `exact`.
    bool has(const std::string& exact) const;
    // Whether, or on how many lines, `fragment` appears.
    bool contains(const std::string& fragment) const { return count(fragment) > 0; }
    bool hasContaining(const std::string& fragment) const { return contains(fragment); }
    size_t count(const std::string& fragment) const;
    // The lines written since the last call, and forgets them.
    std::vector<std::string> take();
    void clear() { take(); }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace testing_support
