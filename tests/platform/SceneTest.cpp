/*
 * Checks the life of objects and components in a scene: creation, the order of start and update
 * calls, activity, searching, copying and destruction. Small components write the calls they
 * receive to a journal, and the tests run whole frames and compare it with the expected sequence.
 * Destruction is in two stages: a request takes the object out of searches at once, and the end of
 * the frame removes it and calls OnDestroy. A test therefore needs a frame after Destroy before it
 * looks at the result.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"
#include "support/LogCapture.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// Writes every lifecycle call it receives into a shared journal.
class Probe : public Component {
public:
    // The journal is kept by reference and written to even from OnDestroy, so it has to outlive
    // the component.
    Probe(std::vector<std::string>& journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}

    void Awake() override { journal_.push_back(tag_ + ".Awake"); }
    void Start() override { journal_.push_back(tag_ + ".Start"); }
    void Update() override { journal_.push_back(tag_ + ".Update"); }
    void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }
    void OnApplicationPause(bool paused) override {
        journal_.push_back(tag_ + (paused ? ".Pause" : ".Resume"));
    }
    void OnApplicationFocus(bool focused) override {
        journal_.push_back(tag_ + (focused ? ".Focus" : ".Blur"));
    }
    void OnApplicationQuit() override { journal_.push_back(tag_ + ".Quit"); }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
};

// Adds a Probe to a new object the first time it updates.
class Spawner : public Component {
public:
    explicit Spawner(std::vector<std::string>& journal) : journal_(journal) {}
    void Update() override {
        if (!spawned_) {
            // Without this flag each frame would add another object.
            spawned_ = true;
            GetScene().CreateObject("late").AddComponent<Probe>(journal_, "late");
        }
    }

private:
    std::vector<std::string>& journal_;
    bool spawned_ = false;
};

// A Probe that also asks for the late pass.
class LateProbe : public Probe {
public:
    using Probe::Probe;
    // The late pass has to be asked for; overriding LateUpdate is not enough. This replaces the
    // Probe's Awake, so no ".Awake" entry is written.
    void Awake() override { WantLateUpdate(); }
    void LateUpdate() override { Probe::Update(); }
};

// A Probe that keeps the base Update: the pass calls it once and leaves it out after that.
class StartOnly : public Component {
public:
    StartOnly(std::vector<std::string>& journal, std::string tag)
        : journal_(journal), tag_(std::move(tag)) {}
    void Start() override { journal_.push_back(tag_ + ".Start"); }

private:
    std::vector<std::string>& journal_;
    std::string tag_;
};

// Fails on each update, which lets a test see both that the others go on and that repeated errors
// are not logged again.
class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

struct SceneFixture : ::testing::Test {
    std::vector<std::string> journal; // outlives the scene, whose teardown still writes to it
    Engine engine;
    // Uses the engine, so it must be declared after it.
    Scene& scene = [this]() -> Scene& {
        engine.RegisterScene("Test", [](Scene&) {});
        return engine.LoadScene("Test");
    }();

    void Frame() { engine.Step(1.0 / 60.0); }
};

TEST_F(SceneFixture, AwakeAtCreationStartBeforeFirstUpdateUpdatesInCreationOrder) {
    scene.CreateObject("a").AddComponent<Probe>(journal, "a");
    GameObject& b = scene.CreateObject("b");
    scene.CreateObject("child", &b).AddComponent<Probe>(journal, "c");
    // Added after the child's component, so b comes last although it is the parent: awakening and
    // updating follow the creation of components, not the tree.
    b.AddComponent<Probe>(journal, "b");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "c.Awake", "b.Awake"}));
    journal.clear();
    Frame();
    Frame();
    // Start comes right before the component's own first Update, not in a separate pass over all
    // of them: a has already updated when c starts.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Start", "a.Update", "c.Start", "c.Update", "b.Start",
                                        "b.Update", "a.Update", "c.Update", "b.Update"}));
}

TEST_F(SceneFixture, AComponentAddedDuringUpdatesStartsOnTheNextFrame) {
    scene.CreateObject("spawner").AddComponent<Spawner>(journal);
    Frame();
    // The new component is awakened inside the running pass, but that pass does not go on to start
    // or update it.
    EXPECT_EQ(journal, std::vector<std::string>{"late.Awake"});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.Start", "late.Update"}));
}

TEST_F(SceneFixture, TheLatePassFollowsEveryUpdateOnlyForThoseThatAskedAndEndsWithTheObject) {
    GameObject& late = scene.CreateObject("late");
    late.AddComponent<LateProbe>(journal, "late");
    scene.CreateObject("a").AddComponent<Probe>(journal, "a");
    journal.clear();
    // The late object was created first, so its Update comes before a's. Its second entry comes
    // after a's, which shows that the late pass waits for the whole update pass.
    Frame();
    // LateProbe's Update writes "late.Update" too: the second one is its late pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "late.Update", "a.Start", "a.Update",
                                                 "late.Update"}));
    scene.Destroy(late);
    Frame();
    // Drops what was written in the frame that carried out the destruction; the next one shows a
    // alone.
    journal.clear();
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"a.Update"});
}

TEST_F(SceneFixture, InactiveObjectsAndDisabledComponentsAreNotUpdated) {
    GameObject& parent = scene.CreateObject("parent");
    scene.CreateObject("child", &parent).AddComponent<Probe>(journal, "child");
    Probe& disabled = scene.CreateObject("other").AddComponent<Probe>(journal, "other");
    disabled.SetEnabled(false);
    // The child's own flag stays set; the parent alone keeps it from updating.
    parent.SetActive(false);
    journal.clear();
    Frame();
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    Frame();
    // Start was held back, not lost: it runs in the first frame in which the component is active.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.Start", "child.Update"}));
}

// A Probe whose Start does `stop` to itself.
class StoppedInStart : public Probe {
public:
    StoppedInStart(std::vector<std::string>& journal, std::function<void(Component&)> stop)
        : Probe(journal, "stopped"), stop_(std::move(stop)) {}
    void Start() override {
        Probe::Start();
        // Runs between this component's Start and the Update that would follow in the same frame,
        // so the pass has to look at the component's state again after Start.
        stop_(*this);
    }

private:
    std::function<void(Component&)> stop_;
};

TEST_F(SceneFixture, AComponentStoppedByItsOwnStartIsNotUpdatedThatFrameNorLater) {
    using Journal = std::vector<std::string>;
    // Two frames: the stopped component writes nothing after its Start, and its neighbour updates
    // in both.
    const Journal kept{"stopped.Start", "next.Start", "next.Update", "next.Update"};
    const struct {
        const char* what;
        std::function<void(Component&)> stop;
        Journal journal;
    } cases[] = {
        {"disabled", [](Component& c) { c.SetEnabled(false); }, kept},
        {"its object made inactive", [](Component& c) { c.GetGameObject().SetActive(false); },
         kept},
        // Gone at the end of the first frame.
        {"destroyed",
         [](Component& c) { c.GetScene().Destroy(c); },
         {"stopped.Start", "next.Start", "next.Update", "stopped.OnDestroy", "next.Update"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& object = scene.CreateObject("object");
        object.AddComponent<StoppedInStart>(journal, c.stop);
        scene.CreateObject("next").AddComponent<Probe>(journal, "next");
        // Removes the Awake entries, which are not part of the expected lists.
        journal.clear();
        Frame();
        Frame();
        EXPECT_EQ(journal, c.journal);
        // Needed in the "destroyed" case too, since there only the component went and its object
        // is still in the scene.
        scene.Destroy(object);
        // The next case creates another object of this name, so this one must go first.
        scene.Destroy(*scene.Find("next", true));
        Frame();
    }
}

TEST_F(SceneFixture, AComponentWithoutUpdateStillStartsWhenItFirstBecomesActive) {
    GameObject& hidden = scene.CreateObject("hidden");
    hidden.AddComponent<StartOnly>(journal, "hidden");
    // Hidden before the first frame, so it has been awakened but not started.
    hidden.SetActive(false);
    scene.CreateObject("shown").AddComponent<StartOnly>(journal, "shown");
    scene.CreateObject("probe").AddComponent<Probe>(journal, "probe");
    journal.clear();
    Frame();
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"shown.Start", "probe.Start", "probe.Update",
                                                 "probe.Update"}));
    journal.clear();
    hidden.SetActive(true);
    Frame();
    Frame();
    // Start comes once, in the first frame after showing. It precedes the probe's Update because
    // the hidden component was created earlier.
    EXPECT_EQ(journal, (std::vector<std::string>{"hidden.Start", "probe.Update", "probe.Update"}));
}

TEST_F(SceneFixture, TheStructureVersionMovesWithEveryChangeToTheTree) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent);
    GameObject& sibling = scene.CreateObject("sibling", &parent);
    Probe& probe = child.AddComponent<Probe>(journal, "probe");
    // The cases run in this order on one tree, and each builds on the state the last one left.
    // Setting a flag to the value it has changes nothing, while changing the own flag of a child
    // under a hidden parent counts although nothing becomes visible. Enabling or disabling a
    // component is no change to the tree. A destruction counts twice, when requested and when
    // carried out.
    const struct {
        const char* what;
        std::function<void()> change;
        bool moves;
    } cases[] = {
        {"an object created", [&] { scene.CreateObject("new", &parent); }, true},
        {"a component added", [&] { sibling.AddComponent<Probe>(journal, "more"); }, true},
        {"an object hidden", [&] { child.SetActive(false); }, true},
        {"hidden again", [&] { child.SetActive(false); }, false},
        {"an ancestor hidden", [&] { parent.SetActive(false); }, true},
        {"shown under a hidden parent", [&] { child.SetActive(true); }, true},
        {"the parent shown", [&] { parent.SetActive(true); }, true},
        {"a component disabled", [&] { probe.SetEnabled(false); }, false},
        {"moved among siblings", [&] { child.SetAsLastSibling(); }, true},
        {"moved to the root", [&] { sibling.SetParent(nullptr); }, true},
        {"moved back", [&] { sibling.SetParent(&parent); }, true},
        {"a component destroyed", [&] { scene.Destroy(probe); }, true},
        {"an object destroyed", [&] { scene.Destroy(sibling); }, true},
        {"the frame's destructions", [&] { scene.DestroyPending(); }, true},
        {"nothing to destroy", [&] { scene.DestroyPending(); }, false},
    };
    for (const auto& c : cases) {
        // The test compares for a difference and not for a step of one, so a change may raise the
        // version by more.
        const std::uint64_t before = scene.StructureVersion();
        c.change();
        EXPECT_EQ(scene.StructureVersion() != before, c.moves) << c.what;
    }
}

TEST_F(SceneFixture, ActiveInHierarchyFollowsFlagsAndParentsAsTheyChange) {
    GameObject& top = scene.CreateObject("top");
    GameObject& middle = scene.CreateObject("middle", &top);
    GameObject& leaf = scene.CreateObject("leaf", &middle);
    GameObject& other = scene.CreateObject("other");
    top.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // An object made under a hidden ancestor is inactive from birth.
    EXPECT_FALSE(scene.CreateObject("born under it", &middle).ActiveInHierarchy());
    // A hidden object's own flag still counts once its ancestors show again.
    middle.SetActive(false);
    top.SetActive(true);
    EXPECT_TRUE(top.ActiveInHierarchy());
    // Now it is the middle object's own flag that hides the leaf, not the top's.
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Moving out from under the hidden parent shows it; moving under a hidden one hides it.
    leaf.SetParent(&other);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    other.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    leaf.SetParent(nullptr);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    // The new parent is active, but the middle object's own flag is still off from before.
    middle.SetParent(&leaf);
    EXPECT_FALSE(middle.ActiveInHierarchy());
    middle.SetActive(true);
    EXPECT_TRUE(middle.ActiveInHierarchy());
    // The leaf has moved away, so the first child is now the object born under the hidden
    // ancestor. It was never shown itself, and becomes active through its parents.
    EXPECT_TRUE(middle.Children().front()->ActiveInHierarchy());
}

TEST_F(SceneFixture, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    GameObject& enemy = scene.CreateObject("enemy");
    scene.CreateObject("part", &enemy).AddComponent<Probe>(journal, "part");
    Ref<GameObject> handle(enemy);
    // Points at a component of a child, to show that destroying an object empties handles to what
    // lies below it as well.
    Ref<Probe> probe(enemy.FindChild("part")->GetComponent<Probe>());
    scene.Destroy(enemy);
    // Asking twice is allowed: the journal below has a single OnDestroy.
    scene.Destroy(enemy);
    // Until the end of the frame the object still exists and handles still reach it, although Find
    // no longer returns it.
    EXPECT_TRUE(handle);
    EXPECT_TRUE(enemy.IsDestroying());
    EXPECT_EQ(scene.Find("enemy"), nullptr);
    journal.clear();
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probe);
    EXPECT_EQ(handle.Get(), nullptr);
    // There is no Start or Update: a component under an object waiting for destruction is left out
    // of that last frame.
    EXPECT_EQ(journal, std::vector<std::string>{"part.OnDestroy"});
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneFixture, DestroyingOneComponentKeepsItsObject) {
    GameObject& holder = scene.CreateObject("holder");
    Probe& probe = holder.AddComponent<Probe>(journal, "p");
    scene.Destroy(probe);
    // The component is out of reach at once, before its OnDestroy has run.
    EXPECT_EQ(holder.GetComponent<Probe>(), nullptr);
    journal.clear();
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"p.OnDestroy"});
    EXPECT_TRUE(holder.Components().empty());
    EXPECT_EQ(scene.Find("holder"), &holder);
}

TEST_F(SceneFixture, FindSearchesDepthFirstAndSkipsInactiveUnlessAsked) {
    GameObject& first = scene.CreateObject("root1");
    GameObject& deep = scene.CreateObject("branch", &first);
    GameObject& target1 = scene.CreateObject("target", &deep);
    GameObject& target2 = scene.CreateObject("target");
    // The first root's whole branch is searched before the second root, so the deeper target is
    // found first.
    EXPECT_EQ(scene.Find("target"), &target1);
    deep.SetActive(false);
    EXPECT_EQ(scene.Find("target"), &target2);
    EXPECT_EQ(scene.Find("target", true), &target1);
    EXPECT_EQ(scene.Find("missing"), nullptr);
    // The branch is still inactive here: FindChild looks below the direct children and does not
    // skip hidden ones.
    EXPECT_EQ(first.FindChild("target"), &target1);
}

TEST_F(SceneFixture, FindObjectsOfTypeFollowsHierarchyOrder) {
    GameObject& a = scene.CreateObject("a");
    Probe& second = scene.CreateObject("a.child", &a).AddComponent<Probe>(journal, "2");
    // Added after the child's probe on purpose: searching by type puts the parent first all the
    // same, unlike the update order.
    Probe& first = a.AddComponent<Probe>(journal, "1");
    Probe& third = scene.CreateObject("b").AddComponent<Probe>(journal, "3");
    EXPECT_EQ(scene.FindObjectOfType<Probe>(), &first);
    EXPECT_EQ(scene.FindObjectsOfType<Probe>(), (std::vector<Probe*>{&first, &second, &third}));
    a.SetActive(false);
    // Hiding the parent also takes its child's component out of the result.
    EXPECT_EQ(scene.FindObjectsOfType<Probe>(), std::vector<Probe*>{&third});
    EXPECT_EQ(scene.FindObjectsOfType<Probe>(true).size(), 3u);
}

TEST_F(SceneFixture, ACopyRerunsTheTemplateItWasBuiltFrom) {
    int runs = 0;
    GameObject& canvas = scene.CreateInterfaceObject("canvas");
    GameObject& button = scene.Instantiate(
        [&runs](Scene& s, GameObject* parent) -> GameObject& {
            ++runs;
            GameObject& b = s.CreateInterfaceObject("ButtonAbility", parent);
            s.CreateInterfaceObject("Icon", &b);
            return b;
        },
        &canvas);
    // Copying calls the function the button was made with once more, with the given parent, so the
    // counter goes to 2. What that function captured, here a reference to the counter, must still
    // be alive at this point.
    GameObject& copy = scene.Copy(button, &canvas);
    EXPECT_EQ(runs, 2);
    EXPECT_NE(&copy, &button);
    EXPECT_EQ(copy.Parent(), &canvas);
    EXPECT_NE(copy.FindChild("Icon"), nullptr);
    // The copy is placed after the children already there.
    EXPECT_EQ(canvas.Children(), (std::vector<GameObject*>{&button, &copy}));
    // The canvas was created directly and has no template to run again, so copying it throws.
    EXPECT_THROW(scene.Copy(canvas, nullptr), std::logic_error);
}

TEST_F(SceneFixture, SiblingOrderCanBeChanged) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& a = scene.CreateObject("a", &parent);
    GameObject& b = scene.CreateObject("b", &parent);
    // The order goes from a, b to b, a, and the index of a from 0 to 1.
    a.SetAsLastSibling();
    EXPECT_EQ(parent.Children(), (std::vector<GameObject*>{&b, &a}));
    EXPECT_EQ(a.SiblingIndex(), 1);
    // An object without a parent becomes a root, placed after the existing ones.
    b.SetParent(nullptr);
    EXPECT_EQ(parent.Children(), std::vector<GameObject*>{&a});
    EXPECT_EQ(scene.Roots().back(), &b);
}

TEST_F(SceneFixture, AnExceptionInOneComponentDoesNotStopTheOthersAndIsLoggedOnce) {
    testsupport::LogCapture log;
    // Created first, so its exception comes before the good component's turn in each frame.
    scene.CreateObject("bad").AddComponent<Thrower>();
    scene.CreateObject("good").AddComponent<Probe>(journal, "good");
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_EQ(journal.back(), "good.Update");
    // The same error every frame is logged once.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Exception in Update of bad: boom"});
}

TEST_F(SceneFixture, ApplicationEventsReachEveryLiveComponent) {
    scene.CreateObject("a").AddComponent<Probe>(journal, "a");
    GameObject& hidden = scene.CreateObject("b");
    hidden.AddComponent<Probe>(journal, "b");
    // Being hidden keeps a component from updates but not from application events. No frame has
    // run either, so these arrive before any Start.
    hidden.SetActive(false);
    journal.clear();
    engine.Pause(true);
    engine.Pause(false);
    engine.Focus(false);
    engine.Quit();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Pause", "b.Pause", "a.Resume", "b.Resume",
                                                 "a.Blur", "b.Blur", "a.Quit", "b.Quit"}));
}

TEST_F(SceneFixture, TearingDownTheSceneDestroysEveryComponent) {
    scene.CreateObject("a").AddComponent<Probe>(journal, "a");
    Ref<GameObject> handle(scene.CreateObject("b"));
    journal.clear();
    // Loading again replaces the running scene: its components get OnDestroy during this call,
    // with no frame in between, and handles into it become empty.
    engine.LoadScene("Test");
    EXPECT_EQ(journal, std::vector<std::string>{"a.OnDestroy"});
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace platform
