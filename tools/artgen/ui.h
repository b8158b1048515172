// Interface art: buttons, panels, badges, banners, title sprites, portraits,
// store tiles, particles, and the item icons.
#pragma once

#include <optional>
#include <string_view>

#include "canvas.h"

namespace artpack {

// The UI sprite at `path`, or nothing when the path is not a UI sprite.
std::optional<Canvas> drawUiSprite(std::string_view path);

Canvas drawOpponentPortrait(int n);
Canvas drawNameLabel(int n);
Canvas drawStreamer(int n);
Canvas drawBowlFrame(int n);

// The icon of a wardrobe item, from the item's own sprite.
Canvas drawItemIcon(std::string_view itemPath, const Canvas& item);
Canvas drawClearIcon();

// Renders any item of the pack by path (used by icons and portraits).
Canvas renderItem(std::string_view path);

}  // namespace artpack
