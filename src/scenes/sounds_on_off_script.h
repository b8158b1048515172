#pragma once
// Applies the stored music, sound and vibration switches to the screen that
// is opening. Every screen holds exactly one and calls Call_fun as it opens.
#include "engine/binder_fwd.h"
#include "engine/component.h"

namespace engine {
class AudioSource;
}

class SoundsOnOff_Script : public engine::Component {
public:
    void Call_fun();
    void Sounds_fun();
    void Music_fun();
    void Vibration_fun();
    static void describe(engine::Binder<SoundsOnOff_Script>& b);

private:
    // The screen's music object: "BG_Sound" if there is one, else "BG_Sound1".
    engine::AudioSource* musicSource() const;
};
