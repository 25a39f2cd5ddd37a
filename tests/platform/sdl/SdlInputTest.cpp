/*
 * Feeds hand-built SDL events straight to SdlInput::Translate, without SDL's event queue, and
 * checks what they leave in the engine's Input and which application callbacks a scene component
 * hears. Small builders zero an SDL_Event and fill in just the fields a case needs. The fixture
 * ties together an engine with one loaded scene, the translator and a pointer to the recording
 * component. The tests start new frames themselves with BeginFrame, where the down and up edges
 * left by earlier events must be cleared first.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/Engine.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform {
namespace {

// Writes down the application events the scene hears.
class Recorder : public Component {
public:
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
    std::vector<std::string> events;
};

// Serves presses and releases alike, since both use the union's button member. The default `which`
// of 0 stands for a real mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, unlike the mouse builders' whole
// window units.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

SDL_Event Wheel(float y, Uint32 direction) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The whole-number wheel.y stays 0, so a scroll can only come from the precise field.
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    return event;
}

// Only the scancode is set and the keysym's layout-dependent sym stays 0, so a key must be
// recognised by its position.
SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat;
    return event;
}

class SdlInputTest : public testing::Test {
protected:
    SdlInputTest() {
        // The scene owns the recorder; the fixture keeps a plain pointer to it, valid only while
        // that scene lives. Registration has to come before LoadScene, which looks the scene up by
        // this name.
        engine.RegisterScene("S", [this](Scene& scene) {
            recorder = &scene.CreateObject("Recorder").AddComponent<Recorder>();
        });
        engine.LoadScene("S");
        // Finger fractions are multiplied by this size: (0.25, 0.5) becomes pixel (100, 400).
        engine.GetScreen().Resize(400, 800);
    }

    void Feed(const SDL_Event& event) { input.Translate(event, engine); }
    const Input& In() { return engine.GetInput(); }

    Engine engine;
    SdlInput input;
    Recorder* recorder = nullptr;
};

TEST_F(SdlInputTest, MouseButtonsPressAndReleaseThePointerAtTheDrawnPixel) {
    // A dense display: two drawn pixels for every window unit.
    input.SetPixelScale({2.0f, 2.0f});
    Feed(Motion(10, 20));
    EXPECT_EQ(In().PointerPosition(), (Vector2{20.0f, 40.0f}));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40));
    EXPECT_EQ(In().PointerPosition(), (Vector2{60.0f, 80.0f}));
    EXPECT_TRUE(In().GetButtonDown(Input::PRIMARY));
    EXPECT_TRUE(In().GetButton(Input::PRIMARY));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40));
    EXPECT_TRUE(In().GetButtonDown(Input::SECONDARY));
    // The new frame drops the down edges but keeps held buttons held, so the left release shows as
    // an up edge while the right button is still down.
    engine.GetInput().BeginFrame();
    Feed(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 31, 41));
    EXPECT_TRUE(In().GetButtonUp(Input::PRIMARY));
    EXPECT_FALSE(In().GetButton(Input::PRIMARY));
    EXPECT_TRUE(In().GetButton(Input::SECONDARY));
}

TEST_F(SdlInputTest, OtherButtonsAndSdlsMouseCopiesOfTouchesAreIgnored) {
    Feed(Motion(5, 5));
    // An ignored press must not move the pointer either, which is why the position is checked
    // against the first motion's (5, 5).
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 50, 50));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 70, 70, SDL_TOUCH_MOUSEID));
    Feed(Motion(90, 90, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(In().PointerPosition(), (Vector2{5.0f, 5.0f}));
    EXPECT_FALSE(In().GetButton(Input::PRIMARY));
    EXPECT_FALSE(In().GetButton(Input::SECONDARY));
}

TEST_F(SdlInputTest, TheFirstFingerDrivesThePointerAndOthersAreIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    EXPECT_EQ(In().PointerPosition(), (Vector2{100.0f, 400.0f}));
    EXPECT_TRUE(In().GetButtonDown(Input::PRIMARY));
    Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    Feed(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    Feed(Finger(SDL_FINGERUP, 8, 0.8f, 0.8f));
    EXPECT_EQ(In().PointerPosition(), (Vector2{100.0f, 400.0f}));
    EXPECT_TRUE(In().GetButton(Input::PRIMARY));
    Feed(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    // The release carries a position of its own: the motion before it left y at 0.5 * 800 = 400,
    // and the expected 200 is 0.25 * 800 from this event.
    Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.25f));
    EXPECT_EQ(In().PointerPosition(), (Vector2{200.0f, 200.0f}));
    EXPECT_TRUE(In().GetButtonUp(Input::PRIMARY));
    // Once it is up, the next finger down takes over.
    Feed(Finger(SDL_FINGERDOWN, 8, 0.5f, 1.0f));
    EXPECT_EQ(In().PointerPosition(), (Vector2{200.0f, 800.0f}));
    EXPECT_TRUE(In().GetButton(Input::PRIMARY));
}

TEST_F(SdlInputTest, TheWheelScrollsAwayFromTheUserWhicheverWayTheSystemFlipsIt) {
    Feed(Wheel(1.5f, SDL_MOUSEWHEEL_NORMAL));
    // A flipped delta is negated and both events add up within the frame: 1.5 - 0.5 = 1.0.
    Feed(Wheel(0.5f, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_FLOAT_EQ(In().ScrollDelta(), 1.0f);
}

TEST_F(SdlInputTest, WindowChangesReachTheGameOnlyWhenTheStateChanges) {
    // Nothing is recorded for this one, because the window already counts as focused at the start.
    // The repeated minimise and restore below are dropped in the same way.
    Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
    Feed(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(input.Minimised());
    Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Feed(Window(SDL_WINDOWEVENT_RESTORED));
    Feed(Window(SDL_WINDOWEVENT_RESTORED));
    Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(input.Minimised());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"pause", "blur", "resume", "focus"}));
}

TEST_F(SdlInputTest, KeysArePressedByTheirPlaceAndTheSystemsRepeatsAreDropped) {
    const std::vector<std::pair<SDL_Scancode, Key>> cases = {
        {SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_RETURN, Key::Enter},  {SDL_SCANCODE_SPACE, Key::Space},
        {SDL_SCANCODE_F11, Key::F11},       {SDL_SCANCODE_RALT, Key::Alt},
        {SDL_SCANCODE_1, Key::Digit1},      {SDL_SCANCODE_KP_5, Key::Digit5},
    };
    for (const auto& [code, key] : cases) {
        // Keypad Enter and Return share Key::Enter, so without a new frame the second case could
        // pass on the first one's down edge.
        engine.GetInput().BeginFrame();
        Feed(KeyEvent(SDL_KEYDOWN, code));
        EXPECT_TRUE(In().GetKeyDown(key)) << SDL_GetScancodeName(code);
        engine.GetInput().BeginFrame();
        Feed(KeyEvent(SDL_KEYUP, code));
        EXPECT_FALSE(In().GetKey(key)) << SDL_GetScancodeName(code);
    }
    // A key the system repeats after a release and a new press would go down again; its
    // repeats must not.
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    // Clears the first press's down edge, so a GetKeyDown after this could only come from the
    // repeat.
    engine.GetInput().BeginFrame();
    Feed(KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1));
    EXPECT_FALSE(In().GetKeyDown(Key::Space));
    EXPECT_FALSE(In().GetKey(Key::Space));
    // Losing the window lets go of every key, so Alt is not left held.
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_LALT));
    Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(In().GetKey(Key::Alt));
}

TEST_F(SdlInputTest, ClosingTheWindowQuitsOnceHoweverItIsSaid) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Three routes to quitting follow one another: the window's close event, SDL_QUIT and a direct
    // SendQuit. The first one sends the callback and the later two must add nothing.
    Feed(Window(SDL_WINDOWEVENT_CLOSE));
    Feed(quit);
    input.SendQuit(engine);
    EXPECT_TRUE(input.QuitSent());
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"quit"}));
}

} // namespace
} // namespace platform
