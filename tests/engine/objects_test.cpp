/*
 * Checks the rules of the object tree: how objects are found, copied, moved under a parent and
 * destroyed, and what happens when one is missing. Each test builds its own engine, so nothing
 * carries over between them. Destroying takes effect in two stages: handles and lookups lose the
 * object at once, while the memory is freed at the end of the frame. A missing object is an
 * exception to the direct caller, but inside an event handler or an update the engine turns it
 * into a log line and carries on.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/event.h"
#include "engine/graphics.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::LogCapture;
using testing_support::TestEngine;

namespace {

struct Lifecycle : Component {
    // May be null, in which case the callbacks record nothing.
    std::vector<std::string>* log = nullptr;
    void wake() override {
        if (log) log->push_back("wake");
    }
    void start() override {
        if (log) log->push_back("start");
    }
    void update(float) override {
        // Folds a run of updates into one entry, so the expected log does not depend on how many
        // frames ran.
        if (log && (log->empty() || log->back() != "update")) log->push_back("update");
    }
    void onDestroy() override {
        if (log) log->push_back("destroy");
    }
};

TEST(Objects, HandlesGoEmptyTheMomentTheObjectIsDestroyed) {
    TestEngine t;
    auto& parent = t->createObject("Parent");
    auto& child = t->createObject("Child", &parent);
    auto& img = child.addComponent<Image>();
    Handle<SceneObject> hc = child.handle();
    Handle<Image> hi = img.handleAs<Image>();
    // Only the parent is destroyed, yet the handles to its child and to the child's component must
    // empty too.
    t->destroy(parent);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hi);
    EXPECT_EQ(t->find("Child"), nullptr);
    EXPECT_THROW(hc->name(), MissingObject);
    t.frames(1);  // freed at the end of the frame
    EXPECT_FALSE(hc);
}

TEST(Objects, LifecycleRunsWakeStartUpdateDestroyInOrder) {
    TestEngine t;
    std::vector<std::string> log;
    auto& o = t->createObject("O");
    // Switched off before the component is added, so that wake() waits until the log has been
    // attached.
    o.setActive(false);
    auto& c = o.addComponent<Lifecycle>();
    c.log = &log;
    t.frames(1);
    EXPECT_TRUE(log.empty());  // an inactive object does not wake
    o.setActive(true);
    t.frames(2);
    t->destroy(o);
    // No frame runs after the destroy, so "destroy" must be logged within that call. Two frames
    // ran before it, but their updates fold into one entry.
    EXPECT_EQ(log, (std::vector<std::string>{"wake", "start", "update", "destroy"}));
}

TEST(Objects, LookupsByNamePathIndexAndType) {
    TestEngine t;
    auto& root = t->createObject("Root");
    auto& a = t->createObject("A", &root);
    auto& hidden = t->createObject("Same", &a);
    // Two objects share a name, and the hidden one comes first in the tree, so a lookup that
    // ignored the active state would return the wrong one.
    hidden.setActive(false);
    auto& shown = t->createObject("Same", &root);
    shown.addComponent<Text>().text = "hi";
    EXPECT_EQ(t->find("Same"), &shown);      // first active in tree order
    EXPECT_EQ(t->findAny("Same"), &hidden);  // any state
    EXPECT_EQ(t->find("Root/Same"), &shown);
    EXPECT_EQ(t->find("Root/A/Same"), nullptr);  // inactive
    EXPECT_EQ(&root.child(1), &shown);
    EXPECT_THROW(root.child(5), MissingObject);
    EXPECT_EQ(t->findInstance<Text>()->text, "hi");
    // component() throws when the object has no such component, unlike getComponent(), which a
    // caller can compare with null.
    EXPECT_THROW(a.component<Image>(), MissingObject);
    EXPECT_EQ(&a.child(0), &hidden);
    EXPECT_THROW(t->require("Nope"), MissingObject);
}

TEST(Objects, TheSingleInstanceFollowsComponentsAddedAndDestroyed) {
    TestEngine t;
    EXPECT_EQ(t->findInstance<Text>(), nullptr);
    auto& first = t->createObject("First").addComponent<Text>();
    // The lookup above found nothing. That answer must not be remembered once a component of the
    // type exists.
    EXPECT_EQ(t->findInstance<Text>(), &first) << "added after a miss";
    auto& holder = t->createObject("Second");
    auto& second = holder.addComponent<Text>();
    EXPECT_EQ(t->findInstance<Text>(), &first) << "the first made";
    t->destroy(first);
    EXPECT_EQ(t->findInstance<Text>(), &second) << "the same frame, before it is freed";
    t->destroy(holder);
    EXPECT_EQ(t->findInstance<Text>(), nullptr) << "gone with its object";
    // The copied object has no Text of its own; one added to the copy afterwards must be found
    // like any other.
    auto& copy = t->instantiate(t->createObject("Third"));
    auto& third = copy.addComponent<Text>();
    t.frames(1);
    EXPECT_EQ(t->findInstance<Text>(), &third);
}

TEST(Objects, InstantiateCopiesSubtreeAndComponents) {
    TestEngine t;
    auto& tmpl = t->createObject("Dress_Instantiate");
    tmpl.setLocalScale({0.5f, 0.5f, 1});
    auto& sr = tmpl.addComponent<SpriteRenderer>();
    // A value set by hand, so that finding 3 on the copy proves the fields were copied and not
    // just the component's type.
    sr.sortingOrder = 3;
    t->createObject("Child", &tmpl);
    auto& holder = t->createObject("Dress_Container");
    auto& copy = t->instantiate(tmpl, &holder);
    EXPECT_EQ(copy.parent(), &holder);
    EXPECT_EQ(copy.localScale(), tmpl.localScale());
    ASSERT_NE(copy.getComponent<SpriteRenderer>(), nullptr);
    // The copy owns a separate component, so changing one does not touch the other.
    EXPECT_NE(copy.getComponent<SpriteRenderer>(), &sr);
    EXPECT_EQ(copy.getComponent<SpriteRenderer>()->sortingOrder, 3);
    EXPECT_EQ(copy.childCount(), 1u);
}

TEST(Objects, SetParentKeepsTheWorldPosition) {
    TestEngine t;
    auto& holder = t->createObject("Holder");
    holder.setLocalPosition({2, 3, 0});
    holder.setLocalScale({2, 2, 1});
    auto& item = t->createObject("Item");
    item.setPosition({4, 5, 0});
    item.setParent(&holder, true);
    EXPECT_NEAR(item.position().x, 4, 1e-5);
    EXPECT_NEAR(item.position().y, 5, 1e-5);
    // The holder is at x 2 with scale 2, so world x 4 becomes local (4 - 2) / 2 = 1.
    EXPECT_NEAR(item.localPosition().x, 1, 1e-5);
}

TEST(Objects, HandlerMissingObjectLogsOneLineAndKeepsEarlierSteps) {
    TestEngine t;
    LogCapture log;
    int steps = 0;
    Event e;
    auto& owner = t->createObject("Owner");
    e.addListener(
        [&] {
            ++steps;
            // Throws out of the handler, so the second count is skipped and steps stays at 1.
            // invoke() itself returns normally, and the log line carries the label given to
            // addListener().
            t->require("Gone");
            ++steps;
        },
        owner.token(), "Probe.Some_Btn");
    e.invoke();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(log.count("Probe.Some_Btn: missing object"), 1u);
}

}  // namespace

namespace {
struct NeedsAnObject : engine::Component {
    int updates = 0;
    void update(float) override {
        // Counted before the throw, so the test sees every call, including those that fail.
        ++updates;
        engine().require("NotThere");
    }
};
}  // namespace

TEST(Objects, AnUpdateThatMissesAnObjectLogsOnceAndTheFrameGoesOn) {
    TestEngine t;
    LogCapture log;
    auto& c = t->createObject("O").addComponent<NeedsAnObject>();
    t.frames(30);
    EXPECT_EQ(c.updates, 30);
    // All 30 updates fail in the same way, but only the first is logged: a fault in an update must
    // not fill the log frame after frame.
    EXPECT_EQ(log.count("NeedsAnObject.update: missing object"), 1u);
}
