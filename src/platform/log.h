#pragma once
// One log for the whole process: plain lines on stderr, and an optional sink
// that tests use to see exactly what was written.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    static void write(std::string_view line);
    // Replaces the sink for the lifetime of the returned guard (tests).
    static void setSink(Sink sink);
    static void resetSink();
    static void setQuiet(bool quiet);
};

}  // namespace engine
