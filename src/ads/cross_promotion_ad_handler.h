#pragma once
// A panel that advertises the studio's other apps: it shows one entry's name
// and icon and makes its button open that entry's link, changing entry every
// few seconds when shuffling.
#include <string>
#include <vector>

#include "engine/binding.h"
#include "engine/graphics.h"
#include "engine/routine.h"
#include "engine/widgets.h"

namespace VelmoraStudio {

struct CrossPromotionAd {
    std::string appName;
    const engine::Sprite* icon = nullptr;
    std::string url;
};

class CrossPrromotionAdHandler : public engine::Component {
public:
    std::vector<CrossPromotionAd> ads;
    int adIndexToShow = 0;
    bool randomShow = true;
    bool shuffleAds = true;
    float shuffleIntervalInSec = 3;
    engine::Handle<engine::Text> appNameText;
    engine::Handle<engine::Image> iconHolder;
    engine::Handle<engine::Button> urlOpenerBtn;

    void start() override;
    void DisplayAd();
    static void describe(engine::Binder<CrossPrromotionAdHandler>& b);

private:
    engine::Routine shuffle();
};

}  // namespace VelmoraStudio

namespace engine {
// One entry of the panel in a scene file: {"appName", "icon", "url"}.
template <> struct FieldCodec<VelmoraStudio::CrossPromotionAd> {
    static void read(const nlohmann::json& j, VelmoraStudio::CrossPromotionAd& out, LoadContext& ctx,
                     const std::string& place);
};
}  // namespace engine
