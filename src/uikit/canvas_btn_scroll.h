#pragma once
// Steps a vertical scroll view up or down by `step` with a glide, from two
// buttons. While it glides the view is switched off, so the list cannot be
// dragged meanwhile and further taps only play the click.
#include "engine/binder_fwd.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

class CanvasBtnScroll : public engine::Component {
public:
    engine::Handle<engine::Button> btnIncrement, btnDecrement;  // for the scene's reference only
    float speed = 1;
    float step = 0.1f;
    engine::Handle<engine::ScrollView> target;  // the scroll view on this object

    void wake() override;
    void BtnUp();
    void BtnDown();

    static void describe(engine::Binder<CanvasBtnScroll>& b);

private:
    void stepBy(float delta);
    engine::Routine glide(float goal);
};
