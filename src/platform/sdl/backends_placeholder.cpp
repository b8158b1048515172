// Stand-ins until the SDL backends exist: the game runs headless and silent.
#include "platform/backends.h"

#include "platform/log.h"

namespace engine {

std::unique_ptr<Window> openWindow(int, int, const std::string&) {
    Log::write("window: no window backend in this build");
    return nullptr;
}

std::unique_ptr<Renderer> makeScreenshotRenderer() { return std::make_unique<NullRenderer>(); }

std::unique_ptr<AudioDevice> makeAudioDevice() { return std::make_unique<SilentAudioDevice>(); }

} // namespace engine
