#pragma once
// The device's vibration motor through SDL's haptic support: the first
// rumble-capable device, if this machine has one.
#include <memory>

namespace engine {

class HapticRumble {
public:
    // Nothing when no device can rumble.
    static std::unique_ptr<HapticRumble> openFirst();
    ~HapticRumble();
    HapticRumble(const HapticRumble&) = delete;
    HapticRumble& operator=(const HapticRumble&) = delete;

    void pulse();

private:
    explicit HapticRumble(void* device) : device_(device) {}
    void* device_;
};

}  // namespace engine
