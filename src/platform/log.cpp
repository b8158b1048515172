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
void Log::setQuiet(bool q) {
    std::lock_guard lock(logMutex());
    quiet() = q;
}

}  // namespace engine
