#pragma once
// What a player can tap on the screen as it is now: every active, tappable
// button a tap through the real hit test reaches, with the area whose taps
// go to it. The keyboard's focus ring walks this list, and the touch-target
// check measures it, so both see exactly what a finger can reach.
#include <optional>
#include <vector>

#include "engine/math.h"

namespace engine {

class Engine;
class Button;
class ScrollView;

struct Tappable {
    Button* button = nullptr;
    Rect area;                   // canvas units: where taps go to the button
    Vec2 at;                     // canvas units: a point whose tap it takes (once scrolled into view)
    ScrollView* list = nullptr;  // the list it is scrolled out of, which can bring it into view
};

// The box around everything whose taps go to b: its own rect and that of
// every clear child that stops taps (a hit area grown past the art), not
// those of a button inside it. A world object's collider seen through the
// camera, in canvas units.
std::optional<Rect> tapArea(const Engine& engine, const Button& b);

// Whether a tap at this canvas point lands on b (or inside it).
bool takesTapAt(Engine& engine, const Button& b, Vec2 canvas);

// Where on the screen (canvas units) a tap reaches b now: the middle of its
// tap area, or else of its art; nothing when neither does (covered, scrolled
// out of its list, off the screen, under an open panel).
std::optional<Vec2> tapPointOf(Engine& engine, const Button& b);

// Every button a player could tap now, in reading order (top to bottom, then
// left to right within a row). With scrolledOut, also the items a list
// shows once scrolled (their list set), where the list itself takes taps.
std::vector<Tappable> tappablesNow(Engine& engine, bool scrolledOut = false);

// Sorts into reading order: rows from the top, each row from the left; items
// whose centres lie within half the row's first item's height share its row.
void sortInReadingOrder(std::vector<Tappable>& items);

}  // namespace engine
