// The player's look on the results screen, rebuilt from the record: each
// category on its layer, unset categories as the scene has them, the theme's
// dress, wings without a dress, and the mascara and eyebrow positions.
#include "results_fixture.h"

#include <cmath>
#include <functional>

#include "uikit/look_layer.h"
#include "state/wardrobe_catalogue.h"
#include "support/log_capture.h"

using namespace engine;
using namespace results_test;

namespace {

struct Layer {
    std::string object;
    std::string sprite;  // expected sprite name, "none" for no sprite
    bool on;
};

// One contest's record and what the screen must make of it: the function fills the record before
// the screen opens, and only the layers listed are checked afterwards.
struct LookCase {
    std::string what;
    std::function<void(GameManager&)> record;
    std::vector<Layer> layers;
};

// How each layer looks when the record says nothing about it. A layer that is on may have no
// sprite, like the shoes, and one that is off may keep one, like the blush, so both values are
// compared.
const Layer kSceneAsItIs[] = {
    {"Body", "Skin_1", true},
    {"Hand", "Skin_1_Hand", true},
    {"Dress", "DressDefault", true},
    {"Wings_Halloween", "none", false},
    {"Prom_DressBack", "PromBack_Dress_8", false},
    {"Shoes", "none", true},
    {"Bag", "none", true},
    {"Band", "none", true},
    {"Mask", "none", true},
    {"Hair", "HairDefault", true},
    {"Earings", "none", true},
    {"Necklace", "none", true},
    {"BlushOn", "BlushOn_1", false},
    {"EyeShadow", "EyeShadow_1", false},
    {"Lips", "LipsDefault", true},
    {"Lense", "Lense_5", true},
    {"EyesFrontMascara", "MascaraDefault", true},
    {"EyeBrows", "EyeBrowDefault", true},
};

bool on(Engine& e, const std::string& name) { return e.require(name).component<SpriteRenderer>().enabled(); }

TEST_F(Results, EachRecordedChoiceIsShownOnItsLayerAndUnsetOnesStayAsTheSceneHasThem) {
    const LookCase cases[] = {
        {"nothing recorded", [](GameManager&) {}, {std::begin(kSceneAsItIs), std::end(kSceneAsItIs)}},
        {"every category",
         [](GameManager& r) {
             // One recorded skin has to reach two layers, the body as Skin_3 and the hand as
             // Skin_3_Hand.
             r.SkinTone = "Skin_3";
             r.Shoes_Save = "Shoes_7";
             r.Bag_Save = "Bag_2";
             r.Bands_Save = "Band_3";
             r.Mask_Save = "Mask_1";
             r.Hair_Save = "Hair_5";
             r.Earing_Save = "Earing_4";
             r.Necklace_Save = "Necklace_6";
             r.BlushOn_Save = "BlushOn_3";
             r.EyeShadow_Save = "EyeShadow_2";
             r.Lipstick_Save = "Lip_4";
             r.Lense_Save = "Lense_9";
             r.Mascara_Save = "Mascara_3";
             r.Eyebrow_Save = "EyeBrow_5";
         },
         {{"Body", "Skin_3", true},
          {"Hand", "Skin_3_Hand", true},
          {"Shoes", "Shoes_7", true},
          {"Bag", "Bag_2", true},
          {"Band", "Band_3", true},
          {"Mask", "Mask_1", true},
          {"Hair", "Hair_5", true},
          {"Earings", "Earing_4", true},
          {"Necklace", "Necklace_6", true},
          {"BlushOn", "BlushOn_3", true},
          {"EyeShadow", "EyeShadow_2", true},
          {"Lips", "Lip_4", true},
          {"Lense", "Lense_9", true},
          {"EyesFrontMascara", "Mascara_3", true},
          {"EyeBrows", "EyeBrow_5", true}}},
        {"a Prom dress with its back piece",
         [](GameManager& r) {
             // The back piece is recorded in a field of its own and has its own number: dress 9
             // goes with back piece 8, so neither name can be worked out from the other.
             r.Theme_Selection = "Prom";
             r.Dress_Save = "Prom_Dress_9";
             r.PromDress_Back = "PromBack_Dress_8";
         },
         {{"Dress", "Prom_Dress_9", true}, {"Prom_DressBack", "PromBack_Dress_8", true}}},
        {"Halloween wings with no dress recorded, under another theme",
         [](GameManager& r) {
             // The wings depend only on their own field. They show although the theme is Wedding
             // and no dress is recorded, and the dress layer keeps its default.
             r.Theme_Selection = "Wedding";
             r.Dress_Wing = "WingsHalloween_Dress_5";
         },
         {{"Wings_Halloween", "WingsHalloween_Dress_5", true}, {"Dress", "DressDefault", true}}},
        {"a dress under a theme that is none of the seven",
         [](GameManager& r) {
             // The dress is looked up through the theme, so a valid dress name under an unknown
             // theme leaves the default dress on.
             r.Theme_Selection = "Space";
             r.Dress_Save = "Prom_Dress_9";
         },
         {{"Dress", "DressDefault", true}}},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Called again for each case to get an empty record and a new engine; otherwise the
        // choices of one case would still be recorded in the next.
        SetUp();
        c.record(record());
        open(8, 5);
        for (const Layer& layer : c.layers) {
            EXPECT_EQ(spriteOf(layer.object), layer.sprite) << layer.object;
            EXPECT_EQ(on(e(), layer.object), layer.on) << layer.object;
        }
    }
}

TEST_F(Results, MascaraAndEyebrowsMoveWhereTheirItemSitsAndAnUnknownNameStaysPut) {
    struct Case {
        std::string mascara, eyebrow;
        Vec2 mascaraAt, eyebrowAt;
    };
    // The rows pin down matching by whole name. Mascara_12 and EyeBrow_10 have places of their
    // own, so they must not be taken for Mascara_1 or EyeBrow_1. Mascara_02 is not read as
    // Mascara_2. It stays where the scene has the layer, at 0.129, 0.909, as Lip_2 does;
    // EyeBrow_11 and Brow_3 likewise stay at 0.08, 1.47.
    const Case cases[] = {
        {"Mascara_2", "EyeBrow_4", {0.115f, 0.921f}, {0.128f, 1.471f}},
        {"Mascara_3", "EyeBrow_5", {0.115f, 0.921f}, {0.128f, 1.471f}},
        {"Mascara_5", "EyeBrow_9", {0.115f, 0.921f}, {0.069f, 1.679f}},
        {"Mascara_1", "EyeBrow_10", {0.129f, 0.882f}, {0.069f, 1.662f}},
        {"Mascara_12", "EyeBrow_1", {0.091f, 0.889f}, {0.08f, 1.48f}},
        {"Mascara_02", "EyeBrow_11", {0.129f, 0.909f}, {0.08f, 1.47f}},
        {"Lip_2", "Brow_3", {0.129f, 0.909f}, {0.08f, 1.47f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mascara + " " + c.eyebrow);
        SetUp();
        record().Mascara_Save = c.mascara;
        record().Eyebrow_Save = c.eyebrow;
        open(6, 8);
        const Vec3 mascara = object("EyesFrontMascara").localPosition();
        const Vec3 eyebrow = object("EyeBrows").localPosition();
        // Compared with a small tolerance for float rounding, while the depth below must be
        // exactly 0.
        EXPECT_FLOAT_EQ(mascara.x, c.mascaraAt.x);
        EXPECT_FLOAT_EQ(mascara.y, c.mascaraAt.y);
        EXPECT_FLOAT_EQ(eyebrow.x, c.eyebrowAt.x);
        EXPECT_FLOAT_EQ(eyebrow.y, c.eyebrowAt.y);
        EXPECT_EQ(mascara.z, 0);
    }
}

TEST_F(Results, ALayerNamingAWardrobeOrFieldThatDoesNotExistLogsOneLineAndStaysAsItIs) {
    // A real choice is recorded, so a layer that fell back on the shoes would have something to
    // show, and the checks at the end would catch it.
    record().Shoes_Save = "Shoes_7";
    for (const char* wardrobe : {"Shoos", ""}) {
        SCOPED_TRACE(wardrobe);
        SceneObject& o = e().createObject("Odd");
        auto& renderer = o.addComponent<SpriteRenderer>();
        // Starts switched off and without a sprite, so any change made by the failed rebuild is
        // visible.
        renderer.setEnabled(false);
        auto& layer = o.addComponent<LookLayer>();
        layer.wardrobe = wardrobe;
        // An unknown field name that also ends in a line break. Written to the log as it is, it
        // would split the message in two.
        layer.record = "Shoes_Saved\n";
        // Capturing starts only now, so the single line counted below comes from the rebuild and
        // not from setting up the object.
        testing_support::LogCapture log;
        EXPECT_FALSE(layer.rebuild(record(), WardrobeCatalogue::of(e())));
        // Fatal, because the next check reads the first line and there has to be one.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos) << "outside text is escaped";
        EXPECT_FALSE(renderer.enabled());
        EXPECT_EQ(renderer.sprite, nullptr);
    }
}

}  // namespace
