#pragma once
// The menu music object "BG_Sound": survives scene loads and follows the
// stored music switch when a scene with it starts.
#include "engine/binder_fwd.h"
#include "engine/component.h"

// The name of that object in the menu screens' scene files.
inline constexpr const char* kMenuMusic = "BG_Sound";

class BgSoundScript : public engine::Component {
public:
    void wake() override;
    void start() override;
    static void describe(engine::Binder<BgSoundScript>&) {}
};
