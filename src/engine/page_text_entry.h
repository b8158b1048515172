#pragma once
// A phone brings up its keyboard only for a text field of the page that the
// player taps: while a field of the game takes text, the page keeps a
// see-through entry of its own over it (web/text_entry.js), and what a
// phone's keyboard puts in that entry reaches the game as typed text. Off
// the web there is no page: nothing.
#include <optional>

#include "engine/math.h"

namespace engine {

// Where the field that takes text lies in the window's points (on the page:
// the canvas's CSS pixels, origin top left), or nothing once no field takes text: the entry goes away and the
// keyboard with it.
void placePageTextEntry(const std::optional<Rect>& windowRect);

// What the page's entry takes reaches the window as SDL's own text input
// (styleduel_page_typed, beside the window), in order with the keys'.

}  // namespace engine
