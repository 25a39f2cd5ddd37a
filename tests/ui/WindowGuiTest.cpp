#include "ui/WindowGui.h"

#include "platform/Text.h"
#include "ui/ModalOverlay.h"
#include "ui/UiFixture.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowScript.h"
#include "ui/WindowTextScript.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// Calls the manager's per-frame step, as the game controller does.
class WindowGuiDriver : public platform::Component {
public:
    void Update() override { WindowGui::Get().Update(); }
};

struct WindowGuiTest : UiFixture {
    WindowGuiTest() {
        Load([](platform::Scene& scene) {
            scene.CreateObject("Driver").AddComponent<WindowGuiDriver>();
        });
    }

    std::string TitleOf(const platform::GameObject& window) {
        return window.GetComponent<WindowTextScript>()->title_->GetText();
    }
    // The titles of the shown windows, bottom to top.
    std::vector<std::string> ShownTitles() {
        std::vector<std::string> titles;
        for (platform::GameObject* window : WindowCanvas().Children()) {
            if (window->ActiveSelf()) {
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

TEST_F(WindowGuiTest, AClosingWindowNoLongerCounts) {
    platform::GameObject& window = WindowGui::Get().CreateWindowText("Info", "Text");
    window.GetComponent<WindowScript>()->Disappear();
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
}

TEST_F(WindowGuiTest, ANewWindowIsFilledInAndDrawnOnTop) {
    WindowGui::Get().CreateWindowText("First", "One");
    platform::GameObject& second = WindowGui::Get().CreateWindowText("Second", "Two");
    EXPECT_EQ(WindowCanvas().Children().back(), &second);
    EXPECT_EQ(TitleOf(second), "Second");
    EXPECT_EQ(second.GetComponent<WindowTextScript>()->description_->GetText(), "Two");
}

TEST_F(WindowGuiTest, HiddenWindowsComeUpNewestFirstOnePerFrameAfterTheOneAboveCloses) {
    for (const char* title : {"A", "B", "C"}) {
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
    Frame();
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{"B"});

    WindowCanvas().Children().back()->GetComponent<WindowScript>()->Disappear();
    Frames(2);
    EXPECT_EQ(ShownTitles(), std::vector<std::string>{"A"});
}

TEST_F(WindowGuiTest, AWindowWithoutATemplateIsAClearErrorAndLeavesNothing) {
    const std::size_t before = WindowCanvas().Children().size();
    try {
        WindowGui::Get().CreateWindowShop();
        FAIL() << "no template, no window";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "WindowPrefabs has no template WindowShop");
    }
    EXPECT_THROW(WindowGui::Get().CreateWindowAchievements(), std::logic_error);
    EXPECT_EQ(WindowCanvas().Children().size(), before);
}

TEST_F(WindowGuiTest, ATemplateWithoutItsWindowComponentIsAClearError) {
    WindowPrefabs& prefabs = *WindowCanvas().GetComponent<WindowPrefabs>();
    prefabs.WindowText = [](platform::Scene & scene, platform::GameObject * parent) -> auto& {
        return scene.CreateInterfaceObject("NotAWindow", parent);
    };
    EXPECT_THROW(WindowGui::Get().CreateWindowText("Info", ""), std::logic_error);
    Frame();
    EXPECT_EQ(Scene().Find("NotAWindow", true), nullptr);
}

using WindowGuiSetupTest = SceneFixture;

TEST_F(WindowGuiSetupTest, CreatingBeforeTheSceneIsReadyIsAnError) {
    LoadScene([](platform::Scene&) {});
    EXPECT_THROW(WindowGui::Get().CreateWindowText("Info", ""), std::logic_error) << "no registry";
    // Neither canvas exists: nothing counts as open and the per-frame step has nothing to do.
    WindowGui::Get().Initialize();
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
    WindowGui::Get().Update();
    session->SetScene(nullptr);
    EXPECT_THROW(WindowGui::Get().Initialize(), std::logic_error);
}

} // namespace
} // namespace tapquest
