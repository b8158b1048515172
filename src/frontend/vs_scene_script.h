#pragma once
// The versus intro: both contestants slam in, the theme's title appears,
// the previous contest's look is cleared, the new contest is numbered (its
// reward is paid once) and the dress-up scene opens with this screen's
// layout carried along, for the studio to fly apart.
#include <string_view>

#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class SceneObject;
}

class VsScene_Script : public engine::Component {
public:
    engine::Handle<engine::SceneObject> UserNameObject;
    engine::Handle<engine::SceneObject> Char2NameObject;
    engine::Handle<engine::SceneObject> NameText;
    engine::Handle<engine::SceneObject> Object_Cont;
    engine::Handle<engine::SceneObject> Container_Vs;

    void start() override;
    engine::Routine Intro_Wait();
    static void describe(engine::Binder<VsScene_Script>& b);

    // Where the opponent's name label sits for each name the intro knows;
    // false for any other name.
    static bool namePosition(std::string_view randomName, engine::Vec2& position);
};
