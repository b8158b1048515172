/*
 * Writes log lines to stderr and to an optional sink, with one mutex guarding the sink and the
 * quiet flag. printable turns bytes outside plain ASCII into hex escapes.
 */
#include "platform/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
Log::Sink& sink() {
    static Log::Sink s;
    return s;
}
bool& quiet() {
    static bool q = false;
    return q;
}
}  // namespace

void Log::write(std::string_view line) {
    // The sink runs under this lock, so it must not call back into Log.
    std::lock_guard lock(logMutex());
    if (sink()) sink()(line);
    if (!quiet()) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

void Log::setSink(Sink s) {
    std::lock_guard lock(logMutex());
    sink() = std::move(s);
}
void Log::resetSink() {
    std::lock_guard lock(logMutex());
    sink() = nullptr;
}
std::string printable(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : text) {
        // Checked before each byte, so an escape may overrun the limit by three characters, and
        // the dots come on top.
        if (out.size() >= limit) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, so text that merely looks like an escape stays
        // distinguishable.
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

void Log::setQuiet(bool q) {
    std::lock_guard lock(logMutex());
    quiet() = q;
}

}  // namespace engine
