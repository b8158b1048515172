/*
 * Opens a rumble-capable device through SDL and plays a fixed short pulse on it. A successful
 * openFirst hands its open device and its hold on the haptic subsystem to the returned object,
 * whose destructor gives both back.
 */
#include "engine/sdl/haptic_rumble.h"

#include <SDL2/SDL.h>

#include "engine/log.h"

namespace engine {

namespace {
constexpr float kStrength = 0.75f;
constexpr Uint32 kMilliseconds = 200;
}  // namespace

std::unique_ptr<HapticRumble> HapticRumble::openFirst() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* device = SDL_HapticOpen(i);
        if (!device) continue;
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0)
            return std::unique_ptr<HapticRumble>(new HapticRumble(device));
        SDL_HapticClose(device);
    }
    // Balances the successful init above, since no object exists to do it later.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return nullptr;
}

HapticRumble::~HapticRumble() {
    // The device is closed while its subsystem is still up.
    SDL_HapticClose(static_cast<SDL_Haptic*>(device_));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void HapticRumble::pulse() {
    if (SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(device_), kStrength, kMilliseconds) != 0)
        Log::write("the vibration motor refused a pulse");
}

}  // namespace engine
