#pragma once
// One log for the whole process: plain lines on stderr, and an optional sink
// that tests use to see exactly what was written.
#include <cstddef>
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

// Text from outside (a file, a reply, a path) made fit for one log line:
// control characters, backslashes and bytes above ASCII are shown escaped
// (\n, \x1b, \\, \xc3), and the result is cut to about `limit` characters,
// marked with "..." and how much was left out, so no outside text can forge
// or flood a line.
std::string printable(std::string_view text, std::size_t limit = 300);

}  // namespace engine
