// The versus intro: what it clears, where the name label sits, and when it
// hands over to the studio.
#include "studio_fixture.h"

#include "frontend/vs_scene_script.h"
#include "support/lookups.h"

using namespace engine;
using namespace studio_test;

namespace {

// Adds nothing to the Studio fixture and only gives these tests a suite name of their own.
struct VsIntro : Studio {};

TEST_F(VsIntro, ClearsTheLookButKeepsThemeOpponentDestinationAndScores) {
    GameManager& r = record();
    r.SkinTone = "Skin_3";
    // lookFields() yields pointers to string members, so this loop and the matching one below
    // cover whatever the list holds without naming a field.
    for (auto field : GameManager::lookFields()) r.*field = "Something";
    r.SceneChange = "VS_Scene";
    r.Char1_Score = 7;
    r.Char2_Score = 6;
    openThroughIntro("Prom");
    EXPECT_EQ(r.SkinTone, "");
    for (auto field : GameManager::lookFields()) EXPECT_EQ(r.*field, "");
    EXPECT_EQ(r.Theme_Selection, "Prom");
    // This test never assigns the opponent's character and name, so both expected values come from
    // the set-up it runs through.
    EXPECT_EQ(r.RandomChar, "Opponent_4");
    EXPECT_EQ(r.RandomName, "Name3");
    EXPECT_EQ(r.SceneChange, "VS_Scene");
    EXPECT_EQ(r.Char1_Score, 7);
    EXPECT_EQ(r.Char2_Score, 6);
}

TEST_F(VsIntro, TheStudioOpensThreePointFiveSixSecondsInWithTheLayoutCarriedAlong) {
    record().Theme_Selection = "Egypt";
    ASSERT_TRUE(e().scenes().loadNow("VS_Scene"));
    // Millisecond frames, so that twelve waits do not each round up to a 60 Hz frame.
    constexpr double kMillisecond = 0.001;
    e().step(kMillisecond);
    // Taken after the first step, so that the frame which starts the intro is not counted.
    const double started = e().clock().now;
    while (e().scenes().current() != "DressUpScene") e().step(kMillisecond);
    // Twelve waits can each end up to one frame late, and one more frame is allowed for the change
    // of scene. At 60 Hz the twelve alone could add 0.2 s.
    EXPECT_NEAR(e().clock().now - started, 3.56, 13 * kMillisecond);
    SceneObject& container = object("ContainerVsScene");
    EXPECT_TRUE(container.survivesLoads());
    // The halves come first, so the gathered layout is drawn on top of them.
    EXPECT_EQ(container.child(0).name(), "PartUp_Objects");
    EXPECT_EQ(container.child(1).name(), "PartDown_Objects");
    EXPECT_EQ(container.child(2).name(), "Object_Cont");
    EXPECT_EQ(container.child(0).child(0).name(), "PartUp");
    EXPECT_EQ(container.child(1).child(0).name(), "PartDown");
    EXPECT_NE(container.child(0).child(0).findChild("UserChar"), nullptr);
    EXPECT_NE(container.child(1).child(0).findChild("Char2"), nullptr);
    EXPECT_EQ(object("ThemeTitle").component<Text>().text, "Egypt");
    EXPECT_TRUE(object("ThemeTitle").component<Text>().enabled());
}

TEST_F(VsIntro, TheNameLabelSitsWhereItsNameSays) {
    struct Case {
        std::string name;
        Vec2 at;
    };
    for (const Case& c :
         {Case{"Name8", {0, -3.17f}}, Case{"Name10", {0.42f, -3.14f}}, Case{"Nobody", {0.16f, -3.11f}}}) {
        // Called by hand so that each name gets a fresh set-up; the name must be in the record
        // before the scene loads.
        SetUp();
        record().RandomName = c.name;
        record().Theme_Selection = "Wedding";
        ASSERT_TRUE(e().scenes().loadNow("VS_Scene"));
        t->frames(2);
        auto* script = e().findInstance<VsScene_Script>();
        // The position is relative to the holder. For Name8, a holder at y -1.95 and a label at
        // -3.17 put the name at -5.12 on the canvas.
        const Vec3 p = script->Char2NameObject->child(1).localPosition();
        EXPECT_FLOAT_EQ(p.x, c.at.x) << c.name;
        EXPECT_FLOAT_EQ(p.y, c.at.y) << c.name;
    }
}

}  // namespace
