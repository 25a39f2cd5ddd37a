#pragma once

#include "platform/Vector2.h"

#include <SDL.h>

namespace platform {

class Engine;

// Turns SDL's events into what the engine understands: the mouse and the first finger on the
// screen move the pointer and press its buttons, the wheel scrolls, the keys the game knows are
// pressed and released (the system's repeats of a held key are dropped), minimising and restoring
// pause and resume the game, focus changes are passed on and closing the window quits.
// Application events reach the engine only when the state really changes.
class SdlInput {
public:
    // Drawable pixels per window unit, so mouse positions land on the drawn pixels.
    void SetPixelScale(Vector2 scale) { pixelScale_ = scale; }

    // Applies one event to the engine's input and application state.
    void Translate(const SDL_Event& event, Engine& engine);

    // The window was closed and the engine has been told.
    bool QuitSent() const { return quitSent_; }
    // Tells the engine the game is closing, unless the window already did.
    void SendQuit(Engine& engine);
    // The window is minimised (or the app is in the background): nothing to draw.
    bool Minimised() const { return minimised_; }

private:
    void WindowEvent(const SDL_WindowEvent& event, Engine& engine);
    void SetMinimised(bool minimised, Engine& engine);
    void SetFocused(bool focused, Engine& engine);
    Vector2 MousePixel(int x, int y) const;

    Vector2 pixelScale_{1.0f, 1.0f};
    // The finger that drives the pointer; others are ignored while it is down.
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool minimised_ = false;
    bool focused_ = true;
    bool quitSent_ = false;
};

} // namespace platform
