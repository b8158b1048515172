/*
 * Sends each line to the sink, then to stderr unless quiet. One mutex guards the sink and the
 * quiet flag, all three being function-local statics built on first use, so logging works even
 * during static initialisation.
 */
#include "engine/log.h"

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
    std::lock_guard lock(logMutex());
    // Runs with the lock held, so a sink must not call back into Log: the mutex is not recursive.
    if (sink()) sink()(line);
    if (!quiet()) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
}

std::string printable(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    size_t used = 0;
    for (; used < text.size(); ++used) {
        // Unsigned, so that byte 0xc3 indexes kHex with 12 and 3, giving \xc3.
        const auto c = static_cast<unsigned char>(text[used]);
        std::string piece;
        if (c == '\n') piece = "\\n";
        else if (c == '\r') piece = "\\r";
        else if (c == '\t') piece = "\\t";
        else if (c == '\\') piece = "\\\\";
        else if (c < 0x20 || c >= 0x7f) piece = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
        else piece = std::string(1, static_cast<char>(c));
        // Stops before a piece that would not fit, so no escape is split; the limit excludes the
        // suffix.
        if (out.size() + piece.size() > limit) break;
        out += piece;
    }
    if (used < text.size()) out += "... (" + std::to_string(text.size() - used) + " more bytes)";
    return out;
}

void Log::setSink(Sink s) {
    std::lock_guard lock(logMutex());
    sink() = std::move(s);
}
void Log::resetSink() {
    std::lock_guard lock(logMutex());
    sink() = nullptr;
}
void Log::setQuiet(bool q) {
    std::lock_guard lock(logMutex());
    quiet() = q;
}

}  // namespace engine
