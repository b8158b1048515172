#pragma once
// Whether a person is looking at a real window (so the ad overlay waits for
// their taps) rather than a headless or dummy display.
namespace adsdk {
bool hasInteractiveDisplay();
}
