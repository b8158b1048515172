#pragma once

namespace engine::sdl {

// On Linux the system sound library prints its own error lines (four of them
// on a machine without a sound card) before SDL hands the failure back, and
// the game already says in one line what it does about it. Sets that
// library's error handler to one that prints nothing; a no-op where there is
// no such library. Call before the audio subsystem starts.
void quietSoundLibrary();

}  // namespace engine::sdl
