// Helpers shared by every item handler of the studio, and the dimmed
// preview marker.
#include <charconv>
#include <string>

#include "dressup/dressup_script.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/graphics.h"

using namespace engine;

namespace dressup {

// Parts are split at underscores and counted from 0: in Skin_2_EyeClose, part 1 is 2 and part 2 is
// EyeClose. An index past the last part gives an empty string.
std::string namePart(std::string_view text, size_t index) {
    size_t begin = 0;
    for (size_t i = 0; i < index; ++i) {
        begin = text.find('_', begin);
        if (begin == std::string_view::npos) return {};
        ++begin;
    }
    size_t end = text.find('_', begin);
    return std::string(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

// The whole text must be one number that fits an int: 12 gives 12, while 12a, an empty text or an
// overflow gives 0. A minus sign is accepted, so the result can be negative.
int numberOr0(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string iconName(const SceneObject& button) {
    const Sprite* sprite = button.child(0).component<Image>().sprite;
    return sprite ? sprite->name : std::string();
}

std::string spriteNameOf(const SceneObject& o) {
    const Sprite* sprite = o.component<SpriteRenderer>().sprite;
    return sprite ? sprite->name : std::string();
}

void setFrame(SceneObject& button, const char* spritePath) {
    button.component<Image>().sprite = button.engine().resources().sprite(spritePath);
}

void plainFrames(SceneObject& button) {
    SceneObject* strip = button.parent();
    if (!strip) return;
    // This includes the button itself, so a handler must colour the chosen frame after the call.
    for (auto& sibling : strip->children()) setFrame(*sibling, "UI/BoxIcon");
}

bool closedEyes(const Sprite* sprite) {
    if (!sprite) return false;
    for (std::string_view shut : {"Skin_1_EyeClose", "Skin_2_EyeClose", "Skin_3_EyeClose", "Skin_4_EyeClose"})
        if (sprite->name == shut) return true;
    return false;
}

}  // namespace dressup

// The marker's alpha, or the alpha its running fade is heading for.
float DressUp_Script::previewMarker() const {
    // During a fade the target counts, not the passing alpha: at 0.7 on the way to 0.5 the marker
    // is already dimmed, so another dimPreview starts no second fade.
    return previewFade_.running() ? previewFadeTarget_ : BtnPreview->component<Image>().color().a;
}

bool DressUp_Script::previewDimmed() const { return previewMarker() == 0.5f; }

void DressUp_Script::fadePreview(float alpha) {
    previewFade_ = engine().tweens().fade(BtnPreview->component<Image>(), alpha, 0.1);
    previewFadeTarget_ = alpha;
}

void DressUp_Script::restorePreview() {
    if (previewDimmed()) fadePreview(1);
}

void DressUp_Script::dimPreview() {
    // Acts on a marker at full opacity or heading for it; one at any other alpha is left as it is.
    if (previewMarker() == 1.0f) fadePreview(0.5f);
}
