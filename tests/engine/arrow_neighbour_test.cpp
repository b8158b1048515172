// Where an arrow goes over a small studio-like layout: a column of side
// icons, a strip of items under it, a large button to the right, a small one
// in the corner and one below. Each arrow reaches the nearest box on its side
// of the screen (a half-plane: the end of the strip goes on to what lies
// beyond it), one up and to the side included, never a distant one past it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/arrow_neighbour.h"

using namespace engine;

namespace {

struct Box {
    const char* name;
    Rect rect;
};

const std::vector<Box> kLayout = {
    {"Side1", {{-450, 300}, {120, 120}}},  {"Side2", {{-450, 100}, {120, 120}}}, {"Side3", {{-450, -100}, {120, 120}}},
    {"Play", {{350, 150}, {300, 150}}},    {"Corner", {{450, 800}, {100, 100}}}, {"Item1", {{-300, -600}, {160, 160}}},
    {"Item2", {{-100, -600}, {160, 160}}}, {"Item3", {{100, -600}, {160, 160}}}, {"Item4", {{300, -600}, {160, 160}}},
    {"Home", {{-440, -950}, {100, 100}}},
};

std::string neighbour(const char* from, Arrow arrow) {
    std::vector<Rect> rects;
    size_t at = 0;
    for (const Box& b : kLayout) {
        if (std::string(b.name) == from) at = rects.size();
        rects.push_back(b.rect);
    }
    const std::optional<size_t> next = arrowNeighbour(rects, at, arrow);
    return next ? kLayout[*next].name : "none";
}

TEST(ArrowNeighbour, EachArrowReachesTheNearestBoxTheWayItPoints) {
    struct Case {
        const char* from;
        Arrow arrow;
        const char* expected;
    };
    const Case cases[] = {
        {"Side1", Arrow::Down, "Side2"},
        {"Side2", Arrow::Up, "Side1"},
        {"Side1", Arrow::Up, "Corner"},
        {"Side3", Arrow::Down, "Item1"},
        {"Side2", Arrow::Right, "Play"},
        {"Play", Arrow::Left, "Side2"},
        {"Play", Arrow::Up, "Corner"},
        {"Item1", Arrow::Up, "Side3"},
        {"Item4", Arrow::Up, "Play"},
        {"Item2", Arrow::Right, "Item3"},
        {"Item3", Arrow::Left, "Item2"},
        {"Item4", Arrow::Right, "Play"},
        {"Item1", Arrow::Left, "Home"},
        {"Side1", Arrow::Left, "none"},
        {"Corner", Arrow::Up, "none"},
        {"Item2", Arrow::Down, "Home"},
        // Up and to the right of Home lies Item1 alone in the strip's nearest
        // place: a rule that looked only inside a narrow cone went on to Item2.
        {"Home", Arrow::Right, "Item1"},
        {"Home", Arrow::Up, "Item1"},
    };
    for (const Case& c : cases) EXPECT_EQ(neighbour(c.from, c.arrow), c.expected) << c.from << " " << int(c.arrow);
}

}  // namespace
