/*
 * Checks the window manager: when it reports the game as free of windows, how it opens them, in
 * which order hidden ones come up and what remains when opening fails. To open a window, the
 * manager takes the template registered for a component type, builds it on the window canvas as
 * the last child and initializes it. The main fixture runs on a loaded interface, with a driver
 * that calls the manager's update in every frame. The two tests at the end start from a bare
 * scene, to pin down the errors given when a set-up step has not happened yet.
 */
#include "ui/WindowGui.h"

#include "content/WindowTemplates.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/ModalOverlay.h"
#include "ui/UiFixture.h"
#include "ui/WindowConfirmScript.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowScript.h"
#include "ui/WindowTextScript.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// A window of the tests' own: it records what Initialize was handed, and fails on "fail".
class ProbeWindow : public platform::Component {
public:
    // Records a word of its own, so that a test can tell a call without contents from no call at
    // all.
    void Initialize() { initializedWith.push_back("nothing"); }
    void Initialize(const std::string& text, int number) {
        if (text == "fail") {
            throw std::runtime_error("probe failed");
        }
        initializedWith.push_back(text + " " + std::to_string(number));
    }
    std::vector<std::string> initializedWith;
};

// A template in the form the registry takes: it creates the window under the parent it is given
// and returns it. The returned object must carry the component it is registered under, here
// ProbeWindow.
platform::GameObject& ProbeTemplate(platform::Scene& scene, platform::GameObject* parent) {
    platform::GameObject& window = scene.CreateInterfaceObject("ProbeWindow", parent);
    window.AddComponent<WindowScript>();
    window.AddComponent<ProbeWindow>();
    return window;
}

// Calls the manager's per-frame step, as the game controller does.
class WindowGuiDriver : public platform::Component {
public:
    void Update() override { WindowGui::Get().Update(); }
};

// The driver goes in before the first frame and makes each Frame run the manager's step, which the
// test of hidden windows depends on.
struct WindowGuiTest : UiFixture {
    WindowGuiTest() {
        Load([](platform::Scene& scene) {
            scene.CreateObject("Driver").AddComponent<WindowGuiDriver>();
        });
    }

    WindowPrefabs& Prefabs() { return *WindowCanvas().GetComponent<WindowPrefabs>(); }
    std::string TitleOf(const platform::GameObject& window) {
        return window.GetComponent<WindowTextScript>()->title_->GetText();
    }
    // The titles of the shown windows, bottom to top.
    std::vector<std::string> ShownTitles() {
        std::vector<std::string> titles;
        for (platform::GameObject* window : WindowCanvas().Children()) {
            if (window->ActiveSelf()) {
                // TitleOf needs the text part, so this helper suits only tests in which each shown
                // child is a text window.
                titles.push_back(TitleOf(*window));
            }
        }
        return titles;
    }
};

TEST_F(WindowGuiTest, OnlyShownWindowsAndOverlaysMakeTheGameModal) {
    EXPECT_TRUE(WindowGui::Get().IsEmpty());

    platform::GameObject& window = WindowGui::Get().CreateWindowText("Info", "Text");
    EXPECT_FALSE(WindowGui::Get().IsEmpty());
    window.SetActive(false);
    EXPECT_TRUE(WindowGui::Get().IsEmpty()) << "a hidden window does not count";
    // Takes the window away, so the answers below depend on the overlay alone.
    Scene().Destroy(window);

    platform::GameObject& overlay = Scene().CreateInterfaceObject("Overlay", &TutorialCanvas());
    overlay.AddComponent<ModalOverlay>();
    EXPECT_FALSE(WindowGui::Get().IsEmpty());
    overlay.SetActive(false);
    EXPECT_TRUE(WindowGui::Get().IsEmpty());

    // Under the window canvas only windows count.
    Scene().CreateInterfaceObject("Decoration", &WindowCanvas());
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
}

TEST_F(WindowGuiTest, TheAnswerFollowsChangesMadeWithinTheFrame) {
    // Each change comes after the manager was asked, as a coin asks before the window opens
    // or goes later in the same frame.
    const struct {
        const char* what;
        std::function<void()> change;
        bool empty;
    } cases[] = {
        {"a window opened", [] { WindowGui::Get().CreateWindowText("Info", "Text"); }, false},
        {"the window destroyed", [this] { Scene().Destroy(*WindowCanvas().Children().back()); },
         true},
        {"another opened", [] { WindowGui::Get().CreateWindowText("Info", "Again"); }, false},
        {"the window canvas hidden", [this] { WindowCanvas().SetActive(false); }, true},
        {"the window canvas shown", [this] { WindowCanvas().SetActive(true); }, false},
        {"the window moved out of the canvas",
         [this] { WindowCanvas().Children().back()->SetParent(nullptr); }, true},
        {"an overlay's component added to a plain object",
         [this] {
             Scene().CreateInterfaceObject("Plain", &TutorialCanvas()).AddComponent<ModalOverlay>();
         },
         false},
        {"the overlay's component destroyed",
         [this] {
             // Only the component goes and its object stays under the canvas, so counting children
             // would give the wrong answer.
             Scene().Destroy(*TutorialCanvas().Children().back()->GetComponent<ModalOverlay>());
         },
         true},
    };
    for (const auto& c : cases) {
        // Asking first gives the manager a chance to remember its answer. No frame runs inside the
        // loop, so the second question has to notice the change by itself.
        const bool before = WindowGui::Get().IsEmpty();
        c.change();
        EXPECT_EQ(WindowGui::Get().IsEmpty(), c.empty) << c.what;
        EXPECT_NE(before, c.empty) << "each case turns the answer: " << c.what;
    }
}

TEST_F(WindowGuiTest, AClosingWindowNoLongerCounts) {
    platform::GameObject& window = WindowGui::Get().CreateWindowText("Info", "Text");
    // No frame follows, so the window has to stop counting as soon as it begins to close, not when
    // its object is gone.
    window.GetComponent<WindowScript>()->Disappear();
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
}

TEST_F(WindowGuiTest, ANewWindowIsFilledInAndDrawnOnTop) {
    WindowGui::Get().CreateWindowText("First", "One");
    platform::GameObject& second = WindowGui::Get().CreateWindowText("Second", "Two");
    // The last child is drawn last and so lies on top.
    EXPECT_EQ(WindowCanvas().Children().back(), &second);
    EXPECT_EQ(TitleOf(second), "Second");
    EXPECT_EQ(second.GetComponent<WindowTextScript>()->description_->GetText(), "Two");
}

TEST_F(WindowGuiTest, HiddenWindowsComeUpNewestFirstOnePerFrameAfterTheOneAboveCloses) {
    for (const char* title : {"A", "B", "C"}) {
        // Each window is hidden right after it is created and before any frame, so the three wait
        // in the order A, B, C with C on top.
        WindowGui::Get().CreateWindowText(title, "").SetActive(false);
    }
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
    Frame();
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{"C"});
    Frame();
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{"C"}) << "nothing else is examined";

    WindowCanvas().Children().back()->GetComponent<WindowScript>()->Disappear();
    Frame();
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{}) << "C goes at the end of the frame";
    // Closing takes two frames to show the next window: C is still on its way out during the
    // first, and B, now the topmost, comes up in the second.
    Frame();
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{"B"});

    WindowCanvas().Children().back()->GetComponent<WindowScript>()->Disappear();
    // The same two frames as for C above, taken in one go.
    Frames(2);
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{"A"});
}

TEST_F(WindowGuiTest, OpenBuildsTheRegisteredWindowOnTopAndInitializesIt) {
    WindowGui::Get().CreateWindowText("Below", "");
    Prefabs().Register<ProbeWindow>(&ProbeTemplate);

    ProbeWindow& probe = WindowGui::Get().Open<ProbeWindow>(std::string("Probe"), 3);
    EXPECT_EQ(WindowCanvas().Children().back(), &probe.GetGameObject());
    EXPECT_EQ(probe.GetGameObject().Name(), "ProbeWindow");
    // Open passes its arguments on to Initialize, and the single entry shows that it was called
    // exactly once.
    EXPECT_EQ(probe.initializedWith, (std::vector<std::string>{"Probe 3"}));
    EXPECT_FALSE(WindowGui::Get().IsEmpty());

    // A window without contents is opened with none; its Initialize is still called.
    EXPECT_EQ(WindowGui::Get().Open<ProbeWindow>().initializedWith,
              (std::vector<std::string>{"nothing"}));
}

TEST_F(WindowGuiTest, TheNamedOperationsOpenTheirRegisteredWindows) {
    platform::GameObject& text = WindowGui::Get().CreateWindowText("Info", "Text");
    ASSERT_NE(text.GetComponent<WindowTextScript>(), nullptr);
    EXPECT_EQ(text.Name(), "WindowText");

    bool confirmed = false;
    platform::GameObject& confirm =
        WindowGui::Get().CreateWindowConfirm("Sure", "Really?", [&confirmed] { confirmed = true; });
    ASSERT_NE(confirm.GetComponent<WindowConfirmScript>(), nullptr);
    EXPECT_EQ(TitleOf(confirm), "Sure");
    EXPECT_EQ(confirm.GetComponent<WindowTextScript>()->description_->GetText(), "Really?");
    EXPECT_EQ(WindowCanvas().Children().back(), &confirm);
    // Calls the button's listener instead of tapping, so only the link from the button to the
    // action is tested here, not the path of the input.
    confirm.GetComponent<WindowConfirmScript>()
        ->buttonConfirm_->GetComponent<ButtonScript>()
        ->OnClickListener();
    EXPECT_TRUE(confirmed) << "the confirm button runs the action it was opened with";
}

TEST_F(WindowGuiTest, ARegistrationReplacesTheEarlierOneAndAnEmptyOneRemovesIt) {
    // Loading has already registered a template for this type, so this is a second registration;
    // the object's name tells which of the two was used.
    Prefabs().Register<WindowTextScript>(
        [](platform::Scene& scene, platform::GameObject* parent) -> platform::GameObject& {
            platform::GameObject& window = scene.CreateInterfaceObject("OtherText", parent);
            window.AddComponent<WindowTextScript>();
            return window;
        });
    EXPECT_EQ(WindowGui::Get().CreateWindowText("Info", "").Name(), "OtherText");

    Prefabs().Register<WindowTextScript>(nullptr);
    // The lookup itself answers with null for a missing template; it is opening the window that
    // throws.
    EXPECT_EQ(Prefabs().Find(typeid(WindowTextScript)), nullptr);
    EXPECT_THROW(WindowGui::Get().CreateWindowText("Info", ""), std::logic_error);
}

TEST_F(WindowGuiTest, AnUnregisteredTypeIsAClearErrorAndCreatesNothing) {
    const std::size_t before = WindowCanvas().Children().size();
    try {
        // This fixture registers no shop window, so the type has no template here.
        WindowGui::Get().CreateWindowShop();
        FAIL() << "no template, no window";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "WindowPrefabs has no template for WindowShopScript");
    }
    try {
        WindowGui::Get().Open<ProbeWindow>();
        FAIL() << "no template, no window";
    } catch (const std::logic_error& error) {
        // Checked in two parts, because the run-time spelling of a type in an unnamed namespace
        // differs between platforms.
        EXPECT_NE(std::string(error.what()).find("no template for"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("ProbeWindow"), std::string::npos);
    }
    // Covers both attempts: neither may add a child to the canvas.
    EXPECT_EQ(WindowCanvas().Children().size(), before);
}

TEST_F(WindowGuiTest, ATemplateWithoutItsWindowComponentIsAClearErrorAndLeavesNothing) {
    Prefabs().Register<WindowTextScript>(
        [](platform::Scene & scene, platform::GameObject * parent) -> auto& {
            // The template itself succeeds, so the missing component is noticed only when there is
            // already an object to clear away.
            return scene.CreateInterfaceObject("NotAWindow", parent);
        });
    try {
        WindowGui::Get().CreateWindowText("Info", "");
        FAIL() << "the template has no WindowTextScript";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "Window template NotAWindow has no WindowTextScript");
    }
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
    // The failed window stops counting at once, but its object is looked for only after a frame,
    // which gives a deferred destruction time to finish.
    Frame();
    EXPECT_EQ(Scene().Find("NotAWindow", true), nullptr);
}

TEST_F(WindowGuiTest, AConfirmWindowWithoutItsTextPartIsAClearErrorAndLeavesNothing) {
    Prefabs().Register<WindowConfirmScript>(
        [](platform::Scene & scene, platform::GameObject * parent) -> auto& {
            platform::GameObject& window = scene.CreateInterfaceObject("HalfConfirm", parent);
            // With the window and the confirm parts present, the object passes as the registered
            // type; what it lacks is the part that holds the title and the description.
            window.AddComponent<WindowScript>();
            window.AddComponent<WindowConfirmScript>();
            return window;
        });
    try {
        WindowGui::Get().CreateWindowConfirm("Sure", "Really?", [] {});
        FAIL() << "the template has no WindowTextScript";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "Window template HalfConfirm has no WindowTextScript");
    }
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
    Frame();
    EXPECT_EQ(Scene().Find("HalfConfirm", true), nullptr);
}

TEST_F(WindowGuiTest, AWindowWhoseInitializeFailsIsRemovedAndTheErrorPassesOn) {
    Prefabs().Register<ProbeWindow>(&ProbeTemplate);
    // The window is already built when its Initialize throws, so the manager has to remove it
    // before passing the error on. Expecting a runtime_error tells the probe's own failure from
    // the logic_error the manager raises for a missing template.
    EXPECT_THROW(WindowGui::Get().Open<ProbeWindow>(std::string("fail"), 0), std::runtime_error);
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
    Frame();
    EXPECT_EQ(Scene().Find("ProbeWindow", true), nullptr);
}

using WindowGuiSetupTest = SceneFixture;

TEST_F(WindowGuiSetupTest, CreatingBeforeTheSceneIsReadyIsAnError) {
    // An empty scene, with neither the canvases nor the registry.
    LoadScene([](platform::Scene&) {});
    try {
        WindowGui::Get().CreateWindowText("Info", "");
        FAIL() << "no registry";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "WindowGui has no WindowPrefabs: the scene's registry has not started");
    }
    // Neither canvas exists: nothing counts as open and the per-frame step has nothing to do.
    WindowGui::Get().Initialize();
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
    WindowGui::Get().Update();
    // An empty scene is accepted by Initialize, as shown above, but having no scene at all is an
    // error.
    session->SetScene(nullptr);
    EXPECT_THROW(WindowGui::Get().Initialize(), std::logic_error);
}

TEST_F(WindowGuiSetupTest, OpeningBeforeTheCanvasIsFoundIsAnErrorAndCreatesNothing) {
    LoadScene([](platform::Scene& scene) { WindowTemplates::BuildCanvases(scene); });
    // The registry has started, but Initialize has not looked for the canvas.
    Frame();
    try {
        WindowGui::Get().CreateWindowText("Info", "");
        FAIL() << "no canvas";
    } catch (const std::logic_error& error) {
        // The previous test lacks both the registry and the canvas, and the error names the
        // registry. Here the frame has started the registry, so the missing canvas is what gets
        // reported.
        EXPECT_EQ(std::string(error.what()),
                  "WindowGui has no canvas for WindowTextScript: Initialize has not found it");
    }
    // The canvas does exist in the scene, so it can be looked up by name here to show that nothing
    // was put under it.
    EXPECT_TRUE(Scene().Find(WindowGui::WINDOW_CANVAS, true)->Children().empty());
}

} // namespace
} // namespace tapquest
