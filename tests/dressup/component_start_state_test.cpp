// The studio's scene relies on renderers that start switched off (the Prom
// back piece, the wings, the closed-eye layer): the loader's "enabled" key.
#include <gtest/gtest.h>

#include "engine/graphics.h"
#include "support/test_engine.h"

using namespace engine;
using namespace testing_support;

namespace {

TEST(ComponentStartState, EnabledFalseStartsTheComponentOffAndANonFlagRefusesTheLoad) {
    TempDir dir;
    writeScene(dir, "Off", R"({"objects": [
        {"name": "Back", "components": [{"type": "SpriteRenderer", "enabled": false, "sortingOrder": -3}]},
        {"name": "Lit", "components": [{"type": "SpriteRenderer"}]}]})");
    writeScene(dir, "Bad",
               R"({"objects": [{"name": "X", "components": [{"type": "SpriteRenderer", "enabled": "no"}]}]})");
    TestEngine t(dir.path());
    ASSERT_TRUE(t->scenes().loadNow("Off"));
    ASSERT_NE(t->find("Back"), nullptr);
    ASSERT_NE(t->find("Lit"), nullptr);
    EXPECT_FALSE(t->find("Back")->component<SpriteRenderer>().enabled());
    EXPECT_EQ(t->find("Back")->component<SpriteRenderer>().sortingOrder, -3);
    EXPECT_TRUE(t->find("Lit")->component<SpriteRenderer>().enabled());

    LogCapture log;
    EXPECT_FALSE(t->scenes().loadNow("Bad"));
    EXPECT_TRUE(log.contains("SpriteRenderer.enabled"));
    EXPECT_EQ(t->scenes().current(), "Off");
}

}  // namespace
