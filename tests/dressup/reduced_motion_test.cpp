// With reduced motion the versus intro's cards and the studio's slides,
// zooms and panels cut into place (a jump, not a glide), and the intro
// hands over to the studio sooner; with motion on the same things glide, so
// each case watches a real movement.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "studio_fixture.h"

using namespace engine;
using namespace studio_test;

namespace {

struct Pose {
    Vec3 position, scale;
    // Adds up the x and y changes of position and scale and ignores z. Shifts of 0.00006 in both x
    // and y make 0.00012 and count as movement; one of them alone does not.
    bool differs(const Pose& o) const {
        const Vec3 dp = position - o.position, ds = scale - o.scale;
        return std::fabs(dp.x) + std::fabs(dp.y) + std::fabs(ds.x) + std::fabs(ds.y) > 1e-4f;
    }
};

struct ReducedMotion : Studio {
    // Sets both the stored preference and the live flag, so code reading either one sees the same
    // choice. Call it after SetUp() and before the scene under test is loaded.
    void calm(bool on) {
        e().prefs().setInt("ReducedMotion", on ? 1 : 0);
        e().presentation().reducedMotion = on;
    }
    Pose pose(SceneObject& o) { return {o.position(), o.localScale()}; }
    // Frames in which the object moved or grew over the next `seconds`.
    int framesMoving(const std::function<SceneObject&()>& watched, double seconds) {
        int moving = 0;
        Pose last = pose(watched());
        // Rounded rather than truncated, so a quotient that falls just under a whole number does
        // not lose a frame.
        const long frames = std::lround(seconds / engine::kFixedStep);
        for (long frame = 0; frame < frames; ++frame) {
            t->frames(1);
            const Pose now = pose(watched());
            moving += now.differs(last);
            last = now;
        }
        return moving;
    }
};

TEST_F(ReducedMotion, TheVersusIntroCutsItsCardsIntoPlaceAndReachesTheStudioSooner) {
    // Indexed by `on`: [0] is the time with motion, [1] with reduced motion.
    double reached[2] = {0, 0};
    for (bool on : {false, true}) {
        SetUp();
        calm(on);
        record().Theme_Selection = "Wedding";
        ASSERT_TRUE(e().scenes().loadNow("VS_Scene"));
        const double start = e().clock().now;
        int moving = 0;
        Pose last = pose(object("UserChar"));
        // The limit of 600 frames turns an intro that never hands over into a failed assertion
        // below instead of an endless loop.
        for (int i = 0; i < 600 && e().scenes().current() != "DressUpScene"; ++i) {
            t->frames(1);
            // The card can be gone once the scene changes, so it is looked up each frame and a
            // frame without it is skipped.
            if (SceneObject* card = e().find("UserChar")) {
                const Pose now = pose(*card);
                moving += now.differs(last);
                last = now;
            }
        }
        ASSERT_EQ(e().scenes().current(), "DressUpScene");
        reached[on] = e().clock().now - start;
        if (on) EXPECT_LE(moving, 2) << "the player's card jumps to its place";
        else EXPECT_GE(moving, 20) << "with motion on the card glides";
    }
    EXPECT_LT(reached[1], reached[0] / 2) << reached[1] << " s with reduced motion, " << reached[0] << " s without";
}

TEST_F(ReducedMotion, TheStudiosSlidesZoomsAndPanelsCutIntoPlace) {
    struct Case {
        const char* what;
        const char* tap;
        // Resolved from the script when called, because the table is built before SetUp() and
        // openStudio() make the studio each case watches.
        std::function<SceneObject&(DressUp_Script&)> watched;
    };
    const Case cases[] = {
        {"a category's strip", "Shoes_Panel_Button",
         [](DressUp_Script& s) -> SceneObject& { return s.engine().require("Shoes_Strip"); }},
        {"the makeup zoom", "MakeUpIcon_Btn", [](DressUp_Script& s) -> SceneObject& { return *s.Char1_Body; }},
        {"the makeup side panel", "MakeUpIcon_Btn", [](DressUp_Script& s) -> SceneObject& { return *s.Make_UpPanel; }},
        {"the settings panel", "SettingMov", [](DressUp_Script& s) -> SceneObject& { return *s.SettingsPanel; }},
        {"the preview's side panels", "PreviewBtn", [](DressUp_Script& s) -> SceneObject& { return *s.SidePanels; }},
        // Opened once and closed first: the offer grows from nothing from then on.
        {"the lock offer", "WeddingDress_8", [](DressUp_Script& s) -> SceneObject& { return *s.PUItemObject; }},
    };
    for (const Case& c : cases)
        for (bool on : {false, true}) {
            SetUp();
            calm(on);
            openStudio("Wedding");
            DressUp_Script& s = studio();
            if (std::string(c.tap).starts_with("Wedding")) {
                tapInStrip("WeddingDress_7");
                t->run(1);
                tap("CrossBtn");
                t->run(1);
                tapInStrip(c.tap);
            } else {
                tap(c.tap);
            }
            // Counting starts once the tap has returned and covers 1.5 s. Up to 2 moving frames
            // pass as a cut and 8 or more as a glide; a count of 3 to 7 fails in either mode.
            const int moving = framesMoving([&]() -> SceneObject& { return c.watched(s); }, 1.5);
            if (on) EXPECT_LE(moving, 2) << c.what << " jumps into place";
            else EXPECT_GE(moving, 8) << c.what << " glides with motion on";
        }
}

}  // namespace
