// The rival's face: drawn when she is introduced on player selection, her
// portrait there is rendered from the same layers the stage then shows her
// in: skin, hair and every kind of makeup, sprite for sprite; the versus
// intro and the studio's score bar show that same portrait, not her icon.
#include <algorithm>
#include <set>
#include <string>

#include "engine/drawing_image.h"
#include "studio_fixture.h"
#include "support/lookups.h"

namespace {

using namespace studio_test;

struct RivalFace : Studio {
    std::set<std::string> portraitSprites(const char* where = "RivalPortrait") {
        std::set<std::string> names;
        engine::SceneObject* portrait = e().findAny(where);
        if (!portrait) return names;
        for (const auto& d : portrait->component<engine::DrawingImage>().drawing())
            if (d.sprite) names.insert(d.sprite->name);
        return names;
    }
    std::string stageSprite(const char* layer) {
        return testing_support::spriteName(
            testing_support::anyObject(e(), layer).component<engine::SpriteRenderer>().sprite);
    }
};

TEST_F(RivalFace, HerPortraitAndHerLookOnStageShowTheSameLayers) {
    ASSERT_TRUE(e().scenes().loadNow("PlayerSelection"));
    t->run(4);
    ASSERT_TRUE(e().findAny("RivalPortrait")->activeSelf());
    const std::set<std::string> portrait = portraitSprites();
    const auto face = record().RivalFace;
    ASSERT_EQ(face.size(), 8u);

    openStudio("Wedding");
    tapInStrip("WeddingDress_3");
    t->run(1.5);
    tap("PreviewBtn");
    t->run(1.5);
    tap("SubmitBtn");
    ASSERT_GE(timeUntil([&] { return studio().Char2->activeSelf(); }, 20), 0);

    // Each face layer of the stage: its sprite, the one the introduction drew, is in the portrait.
    const struct {
        const char* layer;
        const char* key;
        const char* stem;
    } layers[] = {{"BodyChar2", "RandomSkin", "Skin_"},
                  {"Hair_Char2", "RandomHair", "Hair_"},
                  {"Lips_Char2", "RandomLipstick", "Lip_"},
                  {"EyeShadow_Char2", "RandomEyeShadow", "EyeShadow_"},
                  {"BlushOn_Char2", "RandomBlushOn", "BlushOn_"},
                  {"Lense_Char2", "RandomLense", "Lense_"},
                  {"EyesFrontMascara_Char2", "RandomMascara", "Mascara_"},
                  {"EyeBrows_Char2", "RandomEyebrow", "EyeBrow_"}};
    for (const auto& l : layers) {
        SCOPED_TRACE(l.layer);
        ASSERT_TRUE(face.count(l.key));
        const std::string drawn = l.stem + std::to_string(face.at(l.key));
        EXPECT_EQ(stageSprite(l.layer), drawn);
        EXPECT_TRUE(portrait.count(drawn)) << "the portrait does not show " << drawn;
    }
    EXPECT_TRUE(record().RivalFace.empty()) << "the stage left her face for the next contest";
}

TEST_F(RivalFace, TheIntroAndTheScoreBarShowTheFaceSheWasIntroducedWith) {
    ASSERT_TRUE(e().scenes().loadNow("PlayerSelection"));
    t->run(4);
    const std::set<std::string> portrait = portraitSprites();
    ASSERT_GE(portrait.size(), 8u);

    record().Theme_Selection = "Beach";
    ASSERT_TRUE(e().scenes().loadNow("VS_Scene"));
    t->run(1.5);
    ASSERT_TRUE(e().find("Char2Face")) << "the intro shows no face";
    EXPECT_EQ(portraitSprites("Char2Face"), portrait);
    EXPECT_FALSE(e().require("Char2").component<engine::Image>().enabled()) << "her icon still shows";

    ASSERT_GE(timeUntil([&] { return e().scenes().current() == "DressUpScene"; }, 20), 0);
    t->run(1);
    // The bar itself comes on with the judging; its portrait is set as the studio opens.
    engine::SceneObject* barFace = e().findAny("Char2_ProgressBar_Face");
    ASSERT_TRUE(barFace && barFace->activeSelf()) << "the score bar shows no face";
    EXPECT_EQ(portraitSprites("Char2_ProgressBar_Face"), portrait);
    EXPECT_FALSE(e().findAny("Char2_ProgressBar_Portrait")->component<engine::SpriteRenderer>().enabled());
}

}  // namespace
