// Scene objects: lifecycle order, find by name and path, templates, deferred destroy and empty handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

using testing_world::TestWorld;

namespace {

// All Life components in the process write here, so a test that reads it clears it first;
// otherwise entries from an earlier test would be compared too.
std::vector<std::string> g_log;

// Writes one entry per callback, built as id + "." + event. The default id "c" gives "c.awake";
// tests with several components pass different ids so that the order between them can be read from
// one log.
struct Life : eng::Component {
    std::string id;
    explicit Life(std::string i = "c") : id(std::move(i)) {}
    void awake() override { g_log.push_back(id + ".awake"); }
    void onEnable() override { g_log.push_back(id + ".enable"); }
    void start() override { g_log.push_back(id + ".start"); }
    void update() override { g_log.push_back(id + ".update"); }
    void onDisable() override { g_log.push_back(id + ".disable"); }
    void onDestroy() override { g_log.push_back(id + ".destroy"); }
    void onApplicationPause(bool p) override { g_log.push_back(id + (p ? ".pause" : ".resume")); }
};

// Tests compare the growth of updates over one frame, not its total.
struct Counter : eng::Component {
    int updates = 0;
    void update() override { ++updates; }
};

// Records whether the rest of the tree existed when awake ran. The path is fixed, so it is found
// only if the root is named exactly ROOT at that moment.
struct Peer : eng::Component {
    bool sawSibling = false;
    void awake() override { sawSibling = object().world().find("ROOT/SIBLING") != nullptr; }
};

using Log = std::vector<std::string>;

} // namespace

TEST(Objects, LifecycleInOrder) {
    g_log.clear();
    TestWorld tw;
    eng::Object& o = tw.world.create("O");
    o.add<Life>();
    tw.frames(2);
    // Switching off and on adds only disable and enable; awake and start are not repeated.
    o.setActive(false);
    o.setActive(true);
    tw.world.setPaused(true);
    tw.world.setPaused(false);
    tw.world.destroy(&o);
    // The list still ends at "c.resume" because destroy() calls nothing itself; the last two
    // callbacks come with the next frame.
    EXPECT_EQ(g_log, (Log{"c.awake", "c.enable", "c.start", "c.update", "c.update", "c.disable", "c.enable", "c.pause",
                          "c.resume"}));
    tw.frames(1);
    EXPECT_EQ(g_log.back(), "c.destroy");
    EXPECT_EQ(g_log[g_log.size() - 2], "c.disable");
}

TEST(Objects, AwakeWaitsForFirstActivation) {
    g_log.clear();
    TestWorld tw;
    eng::Object& parent = tw.world.create("P");
    // The child is active in its own right, but an inactive parent keeps it inactive in the tree,
    // so even a whole frame must not wake it.
    parent.setActive(false);
    eng::Object& o = tw.world.create("O", &parent);
    o.add<Life>();
    tw.frames(1);
    EXPECT_TRUE(g_log.empty());
    parent.setActive(true);
    // Both calls happen inside setActive(). There is no "c.start" yet because start waits for a
    // frame.
    EXPECT_EQ(g_log, (Log{"c.awake", "c.enable"}));
}

TEST(Objects, FindByNameAndPathActiveOnlyUnlessAsked) {
    TestWorld tw;
    eng::Object& dm = tw.world.create("DATA_MACHINE");
    eng::Object& block = tw.world.create("BLOCK", &dm);
    eng::Object& deep = tw.world.create("LIGHT", &block);
    struct Row {
        const char* query;
        eng::Object* expected;
    };
    // A path may begin below a root, as "BLOCK/LIGHT" does, but it may not skip a level:
    // "DATA_MACHINE/LIGHT" finds nothing although LIGHT is a grandchild.
    const Row rows[] = {
        {"DATA_MACHINE", &dm},  {"DATA_MACHINE/BLOCK", &block},  {"DATA_MACHINE/BLOCK/LIGHT", &deep},
        {"BLOCK/LIGHT", &deep}, {"DATA_MACHINE/LIGHT", nullptr}, {"NOPE", nullptr},
    };
    for (const auto& r : rows) EXPECT_EQ(tw.world.find(r.query), r.expected) << r.query;
    // Only the middle object is switched off. LIGHT keeps its own active flag, yet find() must
    // miss it because something above it is inactive.
    block.setActive(false);
    EXPECT_EQ(tw.world.find("DATA_MACHINE/BLOCK/LIGHT"), nullptr);
    EXPECT_EQ(tw.world.findAny("DATA_MACHINE/BLOCK/LIGHT"), &deep);
}

TEST(Objects, DestroyIsDeferredButInvisibleAtOnceAndHandlesReadEmpty) {
    g_log.clear();
    TestWorld tw;
    eng::Object& o = tw.world.create("GONE");
    eng::Object& child = tw.world.create("KID", &o);
    auto& life = child.add<Life>();
    eng::Handle<eng::Object> ho(&o);
    eng::Handle<Life> hc(&life);
    // Only the parent is passed, yet the child and its component must read as gone straight away
    // as well.
    tw.world.destroy(&o);
    EXPECT_EQ(tw.world.find("GONE"), nullptr);
    EXPECT_EQ(tw.world.findAny("KID"), nullptr);
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_EQ(child.name(), "KID"); // memory still there until the end of the frame
    // Objects waiting to be freed are still counted: the parent and its child make 2 until the
    // frame is stepped.
    EXPECT_EQ(tw.world.objectCount(), 2u);
    // Both objects are freed in this frame, so the references o, child and life must not be used
    // after it.
    tw.frames(1);
    EXPECT_EQ(tw.world.objectCount(), 0u);
    // The component was added and destroyed before any frame, so its first update must never come.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "c.update"), 0);
}

TEST(Objects, DestroyingOneComponentKeepsTheObject) {
    TestWorld tw;
    eng::Object& o = tw.world.create("O");
    auto& life = o.add<Life>("x");
    tw.world.destroy(&life);
    // The component is out of reach at once, before the frame that completes its removal.
    EXPECT_EQ(o.get<Life>(), nullptr);
    tw.frames(1);
    EXPECT_EQ(tw.world.find("O"), &o);
}

TEST(Objects, TemplatesCloneWithSuffixAndAwakeAfterTheWholeTree) {
    TestWorld tw;
    tw.world.registerTemplate("ROOM_XL", [](eng::Object& root) {
        eng::Object& a = root.world().create("A", &root);
        a.add<Peer>(); // built before its sibling
        root.world().create("SIBLING", &root);
    });
    eng::Object* clone = tw.world.instantiate("ROOM_XL");
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "ROOM_XL(Clone)");
    // The change is made after the first clone, and the next clone must carry it.
    tw.world.modifyTemplate("ROOM_XL", [](eng::Object& root) { root.tag = "changed"; });
    // The second argument becomes the parent of the new clone.
    eng::Object* second = tw.world.instantiate("ROOM_XL", clone);
    EXPECT_EQ(second->tag, "changed");
    EXPECT_EQ(second->parent(), clone);
    EXPECT_EQ(tw.world.instantiate("MISSING"), nullptr);
}

TEST(Objects, TemplateComponentsSeeTheWholeTreeInAwake) {
    TestWorld tw;
    tw.world.registerTemplate("ROOT", [](eng::Object& root) {
        // A clone is otherwise named with a suffix, "ROOT(Clone)", and Peer's lookup of
        // "ROOT/SIBLING" would miss.
        root.setName("ROOT");
        // Peer is added while SIBLING does not exist yet. If awake ran inside add(), sawSibling
        // would stay false, so it has to wait until the builder has returned.
        root.world().create("A", &root).add<Peer>();
        root.world().create("SIBLING", &root);
    });
    eng::Object* clone = tw.world.instantiate("ROOT");
    EXPECT_TRUE(clone->child("A")->get<Peer>()->sawSibling);
}

TEST(Objects, WorldPoseComposesParents) {
    TestWorld tw;
    eng::Object& p = tw.world.create("P");
    p.transform.position = {10, 0, 0};
    p.transform.rotation = {0, 0, 90};
    p.transform.scale = {2, 2, 2};
    eng::Object& c = tw.world.create("C", &p);
    c.transform.position = {1, 0, 0};
    // The local point (1,0,0) is scaled by 2 to (2,0,0), turned 90 degrees about z to (0,2,0),
    // then shifted by the parent to (10,2,0). Another order of these steps gives another point.
    eng::Vec3 w = c.worldPosition();
    EXPECT_NEAR(w.x, 10, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // The setter has to undo the parent's pose: (0,0,0) minus (10,0,0) is (-10,0,0), turned back
    // it is (0,10,0), and halved it gives the local position (0,5,0).
    c.setWorldPosition({0, 0, 0});
    w = c.worldPosition();
    EXPECT_NEAR(w.x, 0, 1e-5);
    EXPECT_NEAR(w.y, 0, 1e-5);
}

// Things put under or onto an object destroyed earlier in the frame go with it; the destroyed one stays put.
// Under the asan preset a miss here is a use-after-free in the next frame's update.
TEST(Objects, WhatIsPutUnderADestroyedObjectGoesWithItAndTheDestroyedOneDoesNotMove) {
    enum class Act { CreateUnder, AddComponent, InstantiateUnder, MoveLiveUnder, MoveDestroyedUnderLive };
    struct Row {
        Act act;
        Log log; // the new component "n" and the mover "x" (its updates left out) from the act on
        // LIVE remains in each row. MOVER remains as well unless it was moved under GONE or began
        // there, hence 2 or 1.
        std::size_t objectsLeft;
    };
    // The empty logs mean that a component added to something already destroyed gets no callback
    // at all, not even awake or destroy. The mover had been awake before, so it still gets its
    // disable and destroy.
    const Row rows[] = {
        {Act::CreateUnder, {}, 2},
        {Act::AddComponent, {}, 2},
        {Act::InstantiateUnder, {}, 2},
        {Act::MoveLiveUnder, {"x.disable", "x.destroy"}, 1},
        {Act::MoveDestroyedUnderLive, {"x.disable", "x.destroy"}, 1},
    };
    for (const auto& row : rows) {
        g_log.clear();
        TestWorld tw;
        tw.world.registerTemplate("PIECE", [](eng::Object& root) { root.add<Life>("n"); });
        eng::Object& gone = tw.world.create("GONE");
        eng::Object& live = tw.world.create("LIVE");
        // Only in the last row does the mover start below GONE, so that destroying GONE destroys
        // it too before the attempt to move it away.
        eng::Object& mover = tw.world.create("MOVER", row.act == Act::MoveDestroyedUnderLive ? &gone : nullptr);
        mover.add<Life>("x");
        // Lets "x" get through awake, enable and start, so that none of them shows up in the
        // compared log.
        tw.frames(1);
        tw.world.destroy(&gone);
        g_log.clear();
        // The object that must read as destroyed after the act; the mover is already the right one
        // for both move rows.
        eng::Object* put = &mover;
        switch (row.act) {
        case Act::CreateUnder:
            put = &tw.world.create("NEW", &gone);
            put->add<Life>("n");
            break;
        case Act::AddComponent:
            put = &gone;
            gone.add<Life>("n");
            break;
        case Act::InstantiateUnder: put = tw.world.instantiate("PIECE", &gone); break;
        case Act::MoveLiveUnder: mover.setParent(&gone); break;
        case Act::MoveDestroyedUnderLive: mover.setParent(&live); break;
        }
        // The handle is made after the act, so it is empty only if the object already counts as
        // destroyed.
        EXPECT_FALSE(eng::Handle<eng::Object>(put)) << int(row.act);
        EXPECT_EQ(tw.world.findAny(put->name()), nullptr) << int(row.act);
        // Matters for the last row: a destroyed object must not be attached to a live parent.
        EXPECT_TRUE(live.children().empty()) << int(row.act);
        tw.frames(2);
        // In the first three rows the mover lives on and updates in both frames; those entries say
        // nothing about the act.
        std::erase(g_log, "x.update");
        EXPECT_EQ(g_log, row.log) << int(row.act);
        EXPECT_EQ(tw.world.objectCount(), row.objectsLeft) << int(row.act);
    }
}

TEST(Objects, AnObjectDestroyedFromOnDestroyGetsItsOwnLastCalls) {
    struct TakesAlong : Life {
        eng::Object* other = nullptr;
        TakesAlong() : Life("a") {}
        void onDestroy() override {
            Life::onDestroy();
            // Asks for another destruction while the world is already carrying one out.
            world().destroy(other);
        }
    };
    g_log.clear();
    TestWorld tw;
    eng::Object& first = tw.world.create("FIRST");
    eng::Object& second = tw.world.create("SECOND");
    first.add<TakesAlong>().other = &second;
    second.add<Life>("b");
    tw.frames(1);
    g_log.clear();
    tw.world.destroy(&first);
    tw.frames(1);
    // SECOND is still alive when updates run, so "b.update" comes first. Its own disable and
    // destroy follow in the same frame, so the removal pass must also take in what is queued while
    // it runs.
    EXPECT_EQ(g_log, (Log{"b.update", "a.disable", "a.destroy", "b.disable", "b.destroy"}));
    EXPECT_EQ(tw.world.objectCount(), 0u);
}

// Whether an object is active in the tree follows every activation and move of it or of anything above it,
// including moves under an inactive parent and out from under one.
// Random activations, moves and enable switches; after each, the tree is walked to check the cached state and a
// frame is stepped to check that update reaches exactly the enabled components of objects active in the tree.
TEST(Objects, ActiveInTheTreeFollowsActivationAndMovesAnywhereAbove) {
    TestWorld tw;
    std::vector<eng::Object*> all;
    std::vector<Counter*> counters;
    // The same index names an object and its counter in the two lists.
    for (int i = 0; i < 8; ++i) {
        all.push_back(&tw.world.create("N" + std::to_string(i)));
        counters.push_back(&all.back()->add<Counter>());
    }
    tw.frames(1);
    // Works out the expected state from the objects' own flags, without using the cached one.
    auto walk = [](const eng::Object* o) {
        for (; o; o = o->parent())
            if (!o->activeSelf()) return false;
        return true;
    };
    // Also true when o is top itself, which rules out making an object its own parent.
    auto under = [](const eng::Object* o, const eng::Object* top) {
        for (; o; o = o->parent())
            if (o == top) return true;
        return false;
    };
    // A fixed seed repeats the same sequence, so a failing step number can be reproduced.
    eng::Random random(18);
    for (int step = 0; step < 400; ++step) {
        // The upper bound has to be exclusive, since 8 would index past the end of the list.
        eng::Object* o = all[std::size_t(random.range(0, 8))];
        // The value -1 stands for no parent in a move; for the enable switch it falls back to
        // counter 0.
        const int pick = random.range(-1, 8);
        const int what = random.range(0, 3);
        if (what == 0) {
            o->setActive(!o->activeSelf());
        } else if (what == 1) {
            eng::Object* parent = pick < 0 ? nullptr : all[std::size_t(pick)];
            // A move below itself or its own descendant would form a loop that walk() could never
            // leave, so such a pick is skipped.
            if (!parent || !under(parent, o)) o->setParent(parent);
        } else {
            Counter* c = counters[std::size_t(pick < 0 ? 0 : pick)];
            c->setEnabled(!c->enabled());
        }
        for (const eng::Object* each : all) ASSERT_EQ(each->activeInHierarchy(), walk(each)) << "step " << step;
        std::vector<int> before;
        // Taken before the frame, so that the check below sees a growth of 1 for an enabled
        // counter on an active object and 0 otherwise.
        for (const Counter* c : counters) before.push_back(c->updates);
        tw.frames(1);
        for (std::size_t i = 0; i < all.size(); ++i)
            ASSERT_EQ(counters[i]->updates - before[i], counters[i]->enabled() && walk(all[i]) ? 1 : 0)
                << "step " << step << " object " << i;
    }
}
