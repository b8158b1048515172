#pragma once
// The studio's Code button and its panel: the current look as a look code,
// and a field to type one. Wear dresses the typed code's look through the
// item buttons' own handlers, as taps would: an item the player owns is worn
// and recorded, a locked one worn as a try-on with its offer. Another
// theme's code says which theme it is for; a wrong or damaged code says what
// is wrong and changes nothing.
#include <string>

#include "engine/component.h"

namespace engine {
template <class C> class Binder;
class SceneObject;
}  // namespace engine

class LookCodePanel : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Panel;     // hidden until Code is tapped
    engine::Handle<engine::SceneObject> CodeText;  // this look's code
    engine::Handle<engine::SceneObject> Entry;     // the typed code's label
    std::string placeholder = "Type a code";

    // Takes typed text while the panel is open.
    void update(float dt) override;
    void Code_Btn();
    void CodeClose_Btn();
    void CodeWear_Btn();
    // The code of the look the record holds now.
    std::string currentCode();

    static void describe(engine::Binder<LookCodePanel>& b);

private:
    void showTyped();
    std::string typed_;
};
