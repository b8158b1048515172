// The eyelid layering of both characters follows their blinks every frame.
#include "studio_fixture.h"

#include "support/lookups.h"

using namespace engine;
using namespace studio_test;

namespace {

struct Eyelids : Studio {
    // What the layering shows for one character: lid, open eyes, lash order.
    struct Layers {
        bool lid;
        bool open;
        int lashes;
        friend bool operator==(const Layers&, const Layers&) = default;
    };
    Layers layers(SceneObject& lid, SceneObject& face) {
        return {lid.component<SpriteRenderer>().enabled(), face.child(7).component<SpriteRenderer>().enabled(),
                face.child(8).component<SpriteRenderer>().sortingOrder};
    }
    void blinkBothOnce(SceneObject& lid, SceneObject& face, int raise) {
        auto& sprite = lid.component<SpriteRenderer>().sprite;
        timeUntil([&] { return sprite && sprite->name.find("_EyeClose") != std::string::npos; });
        t->frames(1);
        EXPECT_EQ(layers(lid, face), (Layers{true, false, 9 + raise})) << lid.name() << " shut";
        timeUntil([&] { return testing_support::spriteName(sprite) == "EyeOpen"; });
        t->frames(1);
        EXPECT_EQ(layers(lid, face), (Layers{false, true, 3 + raise})) << lid.name() << " open";
    }
};

TEST_F(Eyelids, BothCharactersSwitchTheirLayersAsTheClosedEyeFrameComesAndGoes) {
    openStudio("Wedding");
    DressUp_Script& s = studio();
    s.Char2->setActive(true);  // the reveal brings the opponent in
    blinkBothOnce(s.Char1_Body->child(11), s.Char1_Body->child(9), 0);
    blinkBothOnce(s.Char2->child(8), s.Char2->child(6), 0);

    s.checkChar1 = s.checkChar2 = true;  // the verdict raised both
    blinkBothOnce(s.Char1_Body->child(11), s.Char1_Body->child(9), 17);
    blinkBothOnce(s.Char2->child(8), s.Char2->child(6), 17);
}

// Taken while the eye is shut, so that treating another sprite as an open
// eye would change the layers.
TEST_F(Eyelids, AnyOtherSpriteOnTheLidLeavesTheLayeringAlone) {
    openStudio("Wedding");
    SceneObject& body = *studio().Char1_Body;
    auto& lid = body.child(11).component<SpriteRenderer>();
    ASSERT_GE(timeUntil([&] { return dressup::closedEyes(lid.sprite); }, 20), 0) << "the eye never shut";
    t->frames(1);
    const Layers before = layers(body.child(11), body.child(9));
    lid.sprite = e().resources().sprite("DressDefault");
    t->frames(1);
    EXPECT_EQ(layers(body.child(11), body.child(9)), before);
}

}  // namespace
