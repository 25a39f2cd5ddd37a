/*
 * Builds the game's simple windows in code, from a shared frame with a titled ribbon to the
 * labels, buttons and pictures of each kind. BuildCanvases creates the two canvases and fills the
 * registry with the builder functions. Each builder starts with MakeWindow, adds its own script to
 * the window's root and hands that script the objects it will work on. Clicks reach the scripts
 * through listeners holding a Ref, which is tested before it is used. Most texts are left to the
 * scripts, so a label missing from a script's fields would have nobody to fill it.
 */
#include "content/WindowTemplates.h"

#include "content/InterfaceBuilder.h"
#include "core/GameAtlas.h"
#include "core/TextLabelScript.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/WindowConfirmScript.h"
#include "ui/WindowGui.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowReward.h"
#include "ui/WindowScript.h"
#include "ui/WindowSettings.h"
#include "ui/WindowStatistics.h"
#include "ui/WindowTextScript.h"

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

constexpr float WINDOW_WIDTH = 900.0f;
constexpr Vector2 BUTTON_SIZE{400.0f, 130.0f};
constexpr Vector2 CROSS_SIZE{110.0f, 110.0f};
constexpr float TITLE_FONT = 58.0f;
constexpr float TEXT_FONT = 44.0f;

// What every simple window has: the window itself and the title on its ribbon.
struct Skeleton {
    // References to objects that live in the scene: copying a Skeleton copies no window, and the
    // struct must not be used after the window is destroyed.
    GameObject& root;
    GameObject& frame;
    WindowScript& window;
    platform::Text& title;
};

// Every window shares WINDOW_WIDTH and differs in height alone. The title is created without a
// text, inside the ribbon rather than the frame, so it moves with the ribbon; the caller passes it
// to the window's script.
Skeleton MakeWindow(platform::Scene& scene, GameObject* parent, const char* name,
                    float frameHeight) {
    const B::WindowParts parts = B::Window(scene, parent, name, {WINDOW_WIDTH, frameHeight});
    platform::Text& title = B::Label(B::TitleRibbon(parts.frame), "Title", B::CENTER,
                                     {520.0f, 90.0f}, {0.0f, 6.0f}, TITLE_FONT, B::CREAM, true);
    return {parts.root, parts.frame, parts.window, title};
}

// Binds a click of `button` to closing `window`.
void ClosesWindow(GameObject& button, WindowScript& window) {
    // The result of GetComponent is used at once, so `button` must already carry a Button.
    // AddCross therefore calls AddButton first, and the other callers pass objects made by
    // LabelledButton.
    button.GetComponent<platform::Button>()->AddListener(
        [script = platform::Ref<WindowScript>(window)] {
            // The listener belongs to the button and can be called later than this function's
            // references are valid, so it holds a Ref and does nothing once the window is gone.
            if (script) {
                script->Disappear();
            }
        });
}

// The round cross in the frame's top right corner.
void AddCross(Skeleton& skeleton) {
    GameObject& cross =
        B::Element(skeleton.frame, "ButtonCross", B::TOP_RIGHT, CROSS_SIZE, {-20.0f, -20.0f});
    B::AddButton(cross, "ButtonClose");
    ClosesWindow(cross, skeleton.window);
}

// Longer texts wrap at their box instead of shrinking to one line.
platform::Text& Description(GameObject& frame, Vector2 size, Vector2 position) {
    platform::Text& text = B::Label(frame, "Description", B::CENTER, size, position, TEXT_FONT);
    text.bestFit = false;
    return text;
}

} // namespace

// The registry is a component of the window canvas, so the returned reference is good only as long
// as that canvas object exists. It is filled before it is returned, and callers can use it
// straight away.
WindowPrefabs& WindowTemplates::BuildCanvases(platform::Scene& scene) {
    GameObject& windows = scene.CreateInterfaceObject(WindowGui::WINDOW_CANVAS);
    B::GameCanvas(windows, platform::Canvas::ORDER_WINDOWS);
    auto& prefabs = windows.AddComponent<WindowPrefabs>();
    Register(prefabs);
    GameObject& tutorials = scene.CreateInterfaceObject(WindowGui::TUTORIAL_CANVAS);
    B::GameCanvas(tutorials, platform::Canvas::ORDER_TUTORIAL);
    return prefabs;
}

void WindowTemplates::Register(WindowPrefabs& prefabs) {
    // Each builder is filed under a script type, and the window it builds carries a script of that
    // type on its root. Keep the two in step when adding a window.
    prefabs.Register<WindowReward>(&WindowTemplates::Reward);
    prefabs.Register<WindowTextScript>(&WindowTemplates::Text);
    // The confirm window carries a WindowTextScript as well, but is registered by the script that
    // sets it apart from the plain text window.
    prefabs.Register<WindowConfirmScript>(&WindowTemplates::Confirm);
    prefabs.Register<WindowSettings>(&WindowTemplates::Settings);
    prefabs.Register<WindowStatistics>(&WindowTemplates::Statistics);
}

GameObject& WindowTemplates::Reward(platform::Scene& scene, GameObject* parent) {
    Skeleton skeleton = MakeWindow(scene, parent, "WindowReward", 820.0f);
    auto& reward = skeleton.root.AddComponent<WindowReward>();
    reward.labelReward_ = skeleton.title;
    reward.labelDescription_ = Description(skeleton.frame, {780.0f, 220.0f}, {0.0f, 150.0f});

    GameObject& amount =
        B::Element(skeleton.frame, "PanelAmount", B::CENTER, {560.0f, 150.0f}, {0.0f, -60.0f});
    B::AddImage(amount, "PanelInset");
    // The icon and the amount share the 560 wide inset: the icon spans -245 to -135 from its
    // centre and the label -120 to 240, which leaves 15 between them.
    GameObject& icon =
        B::Element(amount, "ImageCurrency", B::CENTER, {110.0f, 110.0f}, {-190.0f, 0.0f});
    reward.imageCurrency_ = B::AddImage(icon, "Coin");
    reward.labelGold_ = B::Label(amount, "LabelGold", B::CENTER, {360.0f, 110.0f}, {60.0f, 0.0f},
                                 72.0f, B::GOLD, true);

    // No text is given here, unlike the "Close" of the text and statistics windows; the label goes
    // to the reward script below.
    GameObject& close = B::LabelledButton(skeleton.frame, "ButtonClose", "ButtonGreen", B::BOTTOM,
                                          BUTTON_SIZE, {0.0f, 130.0f});
    ClosesWindow(close, skeleton.window);
    reward.labelButtonClose_ = B::ButtonLabel(close);
    return skeleton.root;
}

GameObject& WindowTemplates::Text(platform::Scene& scene, GameObject* parent) {
    Skeleton skeleton = MakeWindow(scene, parent, "WindowText", 900.0f);
    auto& text = skeleton.root.AddComponent<WindowTextScript>();
    text.title_ = skeleton.title;
    text.description_ = Description(skeleton.frame, {780.0f, 540.0f}, {0.0f, 20.0f});
    AddCross(skeleton);
    GameObject& ok = B::LabelledButton(skeleton.frame, "ButtonOk", "ButtonGreen", B::BOTTOM,
                                       BUTTON_SIZE, {0.0f, 120.0f}, "Close");
    ClosesWindow(ok, skeleton.window);
    return skeleton.root;
}

// Two scripts share the root: WindowTextScript gets the title and description, as in the text
// window, and WindowConfirmScript gets the two buttons.
GameObject& WindowTemplates::Confirm(platform::Scene& scene, GameObject* parent) {
    Skeleton skeleton = MakeWindow(scene, parent, "WindowConfirm", 820.0f);
    auto& text = skeleton.root.AddComponent<WindowTextScript>();
    text.title_ = skeleton.title;
    // A margin inside the frame's inner panel: long texts (the reincarnation's) never touch it.
    text.description_ = Description(skeleton.frame, {720.0f, 380.0f}, {0.0f, 60.0f});
    auto& confirm = skeleton.root.AddComponent<WindowConfirmScript>();
    // Narrower than BUTTON_SIZE so that two fit side by side: centred at -200 and 200 with a width
    // of 340, they end 30 from the middle on either side, a gap of 60.
    constexpr Vector2 size{340.0f, 130.0f};
    GameObject& yes = B::LabelledButton(skeleton.frame, "ButtonConfirm", "ButtonGreen", B::BOTTOM,
                                        size, {-200.0f, 130.0f});
    // A confirmed window closes too; the action the window was opened with runs after.
    ClosesWindow(yes, skeleton.window);
    confirm.buttonConfirm_ = yes;
    // Only the confirm button gets a click listener here; this one is just handed to the script.
    confirm.buttonCancel_ = B::LabelledButton(skeleton.frame, "ButtonCancel", "ButtonRed",
                                              B::BOTTOM, size, {200.0f, 130.0f});
    return skeleton.root;
}

GameObject& WindowTemplates::Settings(platform::Scene& scene, GameObject* parent) {
    Skeleton skeleton = MakeWindow(scene, parent, "WindowSettings", 1400.0f);
    auto& settings = skeleton.root.AddComponent<WindowSettings>();
    settings.labelSettings_ = skeleton.title;
    // Both pictures are looked up while the window is built, so the script can swap them without
    // going to the atlas again.
    settings.spriteSoundOn_ = GameAtlas::Get().Get("IconSoundOn");
    settings.spriteSoundOff_ = GameAtlas::Get().Get("IconSoundOff");
    AddCross(skeleton);

    // The whole round plate takes the click; the icon on it is the switch's picture.
    constexpr float SOUND_Y = 420.0f;
    GameObject& plate =
        B::Element(skeleton.frame, "SoundPlate", B::CENTER, {170.0f, 170.0f}, {-220.0f, SOUND_Y});
    B::AddButton(plate, "ButtonRound")
        .AddListener([window = platform::Ref<WindowSettings>(settings)] {
            if (window) {
                window->OnClickSwitchVolume();
            }
        });
    GameObject& icon = B::Element(plate, "ButtonSound", B::CENTER, {110.0f, 110.0f});
    B::AddImage(icon, "IconSoundOn");
    // The script gets the icon, not the plate, because the icon's picture is what changes. The
    // click listener stays on the plate.
    settings.buttonSound_ = icon;
    GameObject& sound =
        B::Element(skeleton.frame, "LabelSound", B::CENTER, {380.0f, 110.0f}, {110.0f, SOUND_Y});
    B::AddLabel(sound, 52.0f, B::CREAM, true).alignment = platform::Text::Alignment::Left;
    sound.AddComponent<TextLabelScript>("Sound");

    // The buttons below the switch, one under the other, each calling `action`.
    const auto button = [&skeleton,
                         &settings](const char* name, float y,
                                    void (WindowSettings::*action)()) -> platform::Text& {
        GameObject& made = B::LabelledButton(skeleton.frame, name, "ButtonBlue", B::CENTER,
                                             {680.0f, 130.0f}, {0.0f, y});
        // `skeleton` and `settings` are captured by reference only for the helper, which runs
        // during the build. The click listener outlives this function, so it takes its own Ref and
        // a copy of the member pointer.
        made.GetComponent<platform::Button>()->AddListener(
            [window = platform::Ref<WindowSettings>(settings), action] {
                if (window) {
                    ((*window).*action)();
                }
            });
        return B::ButtonLabel(made);
    };
    // The four buttons stand 160 apart (210, 50, -110, -270) and are 130 high, leaving gaps of 30.
    // The last ends at -335, and the keys' text begins at -375; a fifth button would need that
    // text moved.
    settings.labelAuthors_ = button("ButtonAuthors", 210.0f, &WindowSettings::ShowWindowAuthors);
    settings.labelStatistics_ =
        button("ButtonStatistics", 50.0f, &WindowSettings::ShowWindowStatistics);
    settings.labelExportSave_ =
        button("ButtonExportSave", -110.0f, &WindowSettings::OnClickExportSave);
    settings.labelImportSave_ =
        button("ButtonImportSave", -270.0f, &WindowSettings::OnClickImportSave);
    // The keyboard's keys, for a player who has not found them yet.
    platform::Text& keys =
        B::Label(skeleton.frame, "LabelKeys", B::CENTER, {700.0f, 190.0f}, {0.0f, -470.0f}, 34.0f);
    // As in Description, the text keeps its font size and wraps within its box.
    keys.bestFit = false;
    keys.GetGameObject().AddComponent<TextLabelScript>("KeysHelp");
    return skeleton.root;
}

GameObject& WindowTemplates::Statistics(platform::Scene& scene, GameObject* parent) {
    Skeleton skeleton = MakeWindow(scene, parent, "WindowStatistics", 1400.0f);
    auto& statistics = skeleton.root.AddComponent<WindowStatistics>();
    statistics.title_ = skeleton.title;
    AddCross(skeleton);

    constexpr float ROW_HEIGHT = 84.0f;
    constexpr float ROWS_WIDTH = 800.0f;
    // The rows plus a margin of 15 above and 15 below, so the panel grows with ROW_COUNT while its
    // centre stays put. The frame's height is fixed and does not follow.
    const float rowsHeight = ROW_HEIGHT * float(WindowStatistics::ROW_COUNT) + 30.0f;
    GameObject& rows =
        B::Element(skeleton.frame, "PanelRows", B::CENTER, {ROWS_WIDTH, rowsHeight}, {0.0f, 40.0f});
    B::AddImage(rows, "PanelInset");
    for (std::size_t i = 0; i < WindowStatistics::ROW_COUNT; ++i) {
        // The centre of row i, counted down from the panel's top edge: row 0 lies 15 + 42 = 57
        // below it, row 1 lies 141 below, and so on in steps of 84.
        const float y = rowsHeight / 2.0f - 15.0f - ROW_HEIGHT * (float(i) + 0.5f);
        GameObject& row = B::Element(rows, "Row" + std::to_string(i + 1), B::CENTER,
                                     {ROWS_WIDTH - 30.0f, ROW_HEIGHT}, {0.0f, y});
        // Every other row is a shade lighter, so the eye keeps to its line.
        if (i % 2 == 0) {
            B::AddColor(row, {1.0f, 1.0f, 1.0f, 0.06f}, false);
        }
        // In a row 770 wide the name's box runs from 30 to 500 and the value's from 500 to 740.
        // They meet exactly, so widening one means narrowing the other.
        platform::Text& name =
            B::Label(row, "Name", B::LEFT, {470.0f, 60.0f}, {265.0f, 0.0f}, 40.0f);
        name.alignment = platform::Text::Alignment::Left;
        platform::Text& value = B::Label(row, "Value", B::RIGHT, {240.0f, 60.0f}, {-150.0f, 0.0f},
                                         40.0f, B::GOLD, true);
        value.alignment = platform::Text::Alignment::Right;
        // The script finds its labels by index, so names_ and values_ need room for ROW_COUNT
        // entries, and index i is the object named "Row" with i + 1.
        statistics.names_[i] = name;
        statistics.values_[i] = value;
    }
    GameObject& ok = B::LabelledButton(skeleton.frame, "ButtonOk", "ButtonGreen", B::BOTTOM,
                                       BUTTON_SIZE, {0.0f, 120.0f}, "Close");
    ClosesWindow(ok, skeleton.window);
    return skeleton.root;
}

} // namespace tapquest
