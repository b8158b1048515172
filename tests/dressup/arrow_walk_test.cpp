// Arrows over the real studio and its store: from every element the ring can
// hold, no arrow goes past an element that lies closer the way it points
// (nearer along the arrow and no further to the side), and an arrow with
// anything on its side of the screen moves the ring. Checked on the layout
// as it is with the ring on each element in turn (lists scrolled to it),
// and by real key presses snaking across the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/arrow_neighbour.h"
#include "engine/keyboard_focus.h"
#include "engine/tappables.h"
#include "engine/widgets.h"
#include "studio_fixture.h"

using namespace engine;
using namespace studio_test;

namespace {

constexpr Arrow kArrows[] = {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};
const char* nameOf(Arrow a) {
    static const char* const names[] = {"up", "down", "left", "right"};
    return names[int(a)];
}
NavKey keyOf(Arrow a) {
    static const NavKey keys[] = {NavKey::Up, NavKey::Down, NavKey::Left, NavKey::Right};
    return keys[int(a)];
}

// How far `to` lies from `from` the way the arrow points, measured here on
// its own: the gap between facing edges and the centres' offset across;
// nothing when to's centre is not past from's.
struct Offset {
    float along, across;
};
std::optional<Offset> offsetTowards(const Rect& from, const Rect& to, Arrow a) {
    const bool x = a == Arrow::Left || a == Arrow::Right;
    const float sign = a == Arrow::Right || a == Arrow::Up ? 1.0f : -1.0f;
    const float ahead = sign * (x ? to.center.x - from.center.x : to.center.y - from.center.y);
    if (ahead <= 1) return std::nullopt;
    const float reach =
        x ? (std::fabs(from.size.x) + std::fabs(to.size.x)) / 2 : (std::fabs(from.size.y) + std::fabs(to.size.y)) / 2;
    return Offset{std::max(0.0f, ahead - reach),
                  std::fabs(x ? to.center.y - from.center.y : to.center.x - from.center.x)};
}

struct ArrowWalk : Studio {
    std::vector<std::string> faults;

    std::string focused() {
        const SceneObject* o = e().keyboard().focused();
        return o ? o->name() : "none";
    }
    void press(NavKey key) {
        e().keyboard().press(key);
        t->frames(2);
    }
    static long indexOf(const std::vector<Tappable>& items, const std::string& name) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].button->object().name() == name) return long(i);
        return -1;
    }

    // Whether landing on `to` (an index, or -1 for staying) from items[from]
    // skips a closer element, or stays though something lies that way.
    void judge(const std::vector<Tappable>& items, size_t from, Arrow a, long to, const std::string& how) {
        const std::string where = how + ": " + nameOf(a) + " from " + items[from].button->object().name();
        std::optional<Offset> landed;
        if (to >= 0) {
            landed = offsetTowards(items[from].area, items[size_t(to)].area, a);
            if (!landed) {
                faults.push_back(where + " went back the other way, to " + items[size_t(to)].button->object().name());
                return;
            }
        }
        for (size_t i = 0; i < items.size(); ++i) {
            if (i == from || long(i) == to) continue;
            const auto o = offsetTowards(items[from].area, items[i].area, a);
            if (!o) continue;
            if (!landed) {
                faults.push_back(where + " stayed, though " + items[i].button->object().name() + " lies that way");
                return;
            }
            const bool closer = o->along <= landed->along && o->across <= landed->across &&
                                (o->along < landed->along - 1 || o->across < landed->across - 1);
            if (closer) {
                faults.push_back(where + " went to " + items[size_t(to)].button->object().name() + ", past " +
                                 items[i].button->object().name());
                return;
            }
        }
    }

    // The ring on each element in turn by Tab; at each, every arrow's target
    // on the layout as it is then.
    void fromEveryElement(const std::string& screen) {
        press(NavKey::Next);
        const size_t count = tappablesNow(e(), true).size();
        ASSERT_GT(count, 5u) << screen;
        for (size_t step = 0; step < count; ++step) {
            const std::vector<Tappable> items = tappablesNow(e(), true);
            const long at = indexOf(items, focused());
            ASSERT_GE(at, 0) << screen << ": the ring is on " << focused();
            std::vector<Rect> boxes;
            for (const Tappable& item : items) boxes.push_back(item.area);
            for (Arrow a : kArrows) {
                const auto next = arrowNeighbour(boxes, size_t(at), a);
                judge(items, size_t(at), a, next ? long(*next) : -1, screen);
            }
            press(NavKey::Next);
        }
    }

    // Rows across the screen by real presses: right to the end, down, left
    // to the end, down, and back up the same way.
    void snake(const std::string& screen) {
        for (Arrow vertical : {Arrow::Down, Arrow::Up})
            for (int row = 0; row < 12; ++row)
                for (Arrow a : {row % 2 ? Arrow::Left : Arrow::Right, vertical}) {
                    for (int moves = 0; moves < 20; ++moves) {
                        const std::vector<Tappable> items = tappablesNow(e(), true);
                        const long at = indexOf(items, focused());
                        ASSERT_GE(at, 0) << screen << ": the ring is on " << focused();
                        const std::string before = focused();
                        press(keyOf(a));
                        judge(items, size_t(at), a, focused() == before ? -1 : indexOf(items, focused()),
                              screen + " (keys)");
                        if (focused() == before || a == vertical) break;
                    }
                }
    }
};

TEST_F(ArrowWalk, NoArrowInTheStudioOrItsStoreSkipsACloserElement) {
    openStudio("Wedding");
    fromEveryElement("the studio");
    snake("the studio");
    openCategory("Hair_Panel_Button", true);
    fromEveryElement("the studio's makeup");
    tap("StoreOpenBtn");
    t->run(6);
    ASSERT_TRUE(studio().Store_Panel->activeSelf());
    fromEveryElement("the store");
    snake("the store");
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

}  // namespace
