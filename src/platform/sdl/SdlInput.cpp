/*
 * Sorts SDL's events by type and hands each to the engine in its own terms. Pointer, wheel and key
 * events go straight to the engine's Input, while window, background and quit events pass through
 * small setters that remember the last state and call the Engine only on a change. Mouse positions
 * arrive in window units and are scaled by pixelScale_, so that scale must be set again whenever
 * the ratio of drawable to window changes.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/Engine.h"

#include <optional>

namespace platform {

namespace {

// SDL's buttons as the engine's; -1 for buttons the game does not use.
int EngineButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return Input::PRIMARY;
    case SDL_BUTTON_RIGHT:
        return Input::SECONDARY;
    default:
        return -1;
    }
}

// The engine's key for a physical key, by its place on the keyboard, so the digit row works
// in every layout; nothing for keys the game does not use.
std::optional<Key> EngineKey(SDL_Scancode code) {
    // Twin keys share one Key, such as both Alts or the digit row and the keypad, so nothing past
    // this point can tell them apart.
    switch (code) {
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Enter;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_F11:
        return Key::F11;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
        return Key::Alt;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1:
        return Key::Digit1;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2:
        return Key::Digit2;
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3:
        return Key::Digit3;
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4:
        return Key::Digit4;
    case SDL_SCANCODE_5:
    case SDL_SCANCODE_KP_5:
        return Key::Digit5;
    default:
        return std::nullopt;
    }
}

} // namespace

// With a scale of 2 by 2, a mouse at (150, 40) gives the pixel (300, 80).
Vector2 SdlInput::MousePixel(int x, int y) const {
    return {float(x) * pixelScale_.x, float(y) * pixelScale_.y};
}

void SdlInput::Translate(const SDL_Event& event, Engine& engine) {
    Input& input = engine.GetInput();
    const Screen& screen = engine.GetScreen();
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            input.MovePointer(MousePixel(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            // A button that maps to -1 does not even move the pointer.
            if (const int button = EngineButton(event.button.button); button >= 0) {
                // The pointer moves first, so the press or release counts at the event's own
                // position even when no motion event came before it.
                input.MovePointer(MousePixel(event.button.x, event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    input.PressButton(button);
                } else {
                    input.ReleaseButton(button);
                }
            }
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            const float delta = event.wheel.preciseY;
            // A flipped wheel reports its movement with the sign reversed, so -1.5 is passed on as
            // 1.5.
            input.Scroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -delta : delta);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // The first finger down claims the pointer by its id. If a second lands meanwhile, its
        // events fail the id test below; once the first lifts, the second still does nothing until
        // it is put down anew.
        if (event.type == SDL_FINGERDOWN && !fingerDown_) {
            fingerDown_ = true;
            finger_ = touch.fingerId;
        } else if (!fingerDown_ || touch.fingerId != finger_) {
            break;
        }
        // Finger positions are fractions of the window.
        input.MovePointer({touch.x * float(screen.Width()), touch.y * float(screen.Height())});
        if (event.type == SDL_FINGERDOWN) {
            input.PressButton(Input::PRIMARY);
        } else if (event.type == SDL_FINGERUP) {
            // The release goes out while the pointer is still where the finger left it, and only
            // then is the pointer lifted. finger_ keeps its old id, which is not read while
            // fingerDown_ is false.
            input.ReleaseButton(Input::PRIMARY);
            input.LiftPointer();
            fingerDown_ = false;
        }
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The system's key repeat is no tap: a held key goes down once, so holding Space is
        // never faster than pressing it.
        if (const auto key = EngineKey(event.key.keysym.scancode); key && event.key.repeat == 0) {
            if (event.type == SDL_KEYDOWN) {
                input.PressKey(*key);
            } else {
                input.ReleaseKey(*key);
            }
        }
        break;
    case SDL_WINDOWEVENT:
        WindowEvent(event.window, engine);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetMinimised(true, engine);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetMinimised(false, engine);
        break;
    case SDL_QUIT:
        SendQuit(engine);
        break;
    default:
        break;
    }
}

void SdlInput::WindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        SetMinimised(true, engine);
        break;
    // Maximising a window that was not minimised comes here too, and SetMinimised then finds
    // nothing to change.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetMinimised(false, engine);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        SetFocused(true, engine);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A key let go while another window has the focus may not be reported here, so held keys,
        // such as the Alt of Alt+Tab, are released now. This happens on every loss event, even if
        // focused_ is already false.
        engine.GetInput().ReleaseKeys();
        SetFocused(false, engine);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        SendQuit(engine);
        break;
    case SDL_WINDOWEVENT_LEAVE:
        // A drag that leaves the window goes on until its release.
        if (!engine.GetInput().GetButton(Input::PRIMARY)) {
            engine.GetInput().LiftPointer();
        }
        break;
    default:
        break;
    }
}

void SdlInput::SetMinimised(bool minimised, Engine& engine) {
    // Minimising and going to the background share this flag, so when both are reported the engine
    // is paused once.
    if (minimised != minimised_) {
        minimised_ = minimised;
        engine.Pause(minimised);
    }
}

void SdlInput::SetFocused(bool focused, Engine& engine) {
    // focused_ starts true, so a first focus gain at startup is not passed on.
    if (focused != focused_) {
        focused_ = focused;
        engine.Focus(focused);
    }
}

void SdlInput::SendQuit(Engine& engine) {
    // SDL can report both a window close and a quit for one closing; the flag is never cleared, so
    // the engine hears of it once.
    if (!quitSent_) {
        quitSent_ = true;
        engine.Quit();
    }
}

} // namespace platform
