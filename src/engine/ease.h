#pragma once
// The standard easing curves as pure functions; each gives exactly 0 at 0
// and exactly 1 at 1.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float evaluate(Ease ease, float t);
// Names as written in scene files: "linear", "outQuad", "inOutBounce", ...
std::optional<Ease> easeFromName(std::string_view name);
std::string_view easeName(Ease ease);
constexpr Ease kDefaultEase = Ease::OutQuad;
// For scene files.
const std::vector<std::pair<std::string_view, Ease>>& enumEntries(Ease*);

}  // namespace engine
