/*
 * Takes events from SDL's queue and hands each to the engine, the screen or the input. `Pump`
 * empties the queue without waiting, while `SleepWhileMinimised` blocks between events, and both
 * go through `Handle`. Pointer positions are turned into canvas units on the way, using the screen
 * size that earlier resize events have set.
 */
#include "engine/render/window_events.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

// With Ctrl held, a key that is not one of the four shortcuts falls through to the second switch,
// so Ctrl+Left still counts as Left. A plain letter gives nothing here, as typed text comes in
// through SDL_TEXTINPUT.
std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
    if (key.mod & KMOD_CTRL) {
        switch (key.sym) {
            case SDLK_a: return EditKey::SelectAll;
            case SDLK_c: return EditKey::Copy;
            case SDLK_x: return EditKey::Cut;
            case SDLK_v: return EditKey::Paste;
        }
    }
    switch (key.sym) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

void FeedKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    if (event.keysym.sym == SDLK_ESCAPE) {
        // Key repeats are dropped, so holding Escape counts as one press, and its release is
        // passed on too. Edit keys are the other way round: repeats go through, so that a held
        // Backspace goes on deleting, and releases do not.
        if (!event.repeat) Input::Get().FeedBackKey(isDown);
    } else if (const std::optional<EditKey> key = EditKeyOf(event.keysym); key && isDown) {
        Input::Get().FeedEditKey(*key);
    }
}

void FeedButton(const SDL_MouseButtonEvent& event, base::Vec2 point) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.state == SDL_PRESSED) {
        Input::Get().FeedPointerDown(point);
    } else {
        Input::Get().FeedPointerUp(point);
    }
}

}  // namespace

void WindowEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::SleepWhileMinimised() {
    // The state is checked before each wait. Once an event has restored the window or asked to
    // quit, waiting again would block until some further event came. An error from SDL_WaitEvent
    // also ends the loop.
    for (SDL_Event event; _isMinimised && !Engine::Current().IsQuitRequested() && SDL_WaitEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::Current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
        case SDL_MOUSEMOTION: return Input::Get().FeedPointerMove(CanvasPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, CanvasPoint(event.button.x, event.button.y));
        case SDL_MOUSEWHEEL: return Input::Get().FeedWheel(event.wheel.preciseY);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::Get().FeedText(event.text.text);
    }
}

void WindowEvents::HandleWindowChange(std::uint8_t change) {
    switch (change) {
        // The size is asked of the display and not read from the event, so that the screen is
        // measured as the display measures it.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Screen::Resize(_display.Size());
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Engine::Current().SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Engine::Current().SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return SetMinimised(false);
    }
}

void WindowEvents::SetMinimised(bool isMinimised) {
    // Several window events can report the same state, such as restored and then shown, and the
    // engine is told only when it changes.
    if (isMinimised == _isMinimised) return;
    _isMinimised = isMinimised;
    Engine::Current().SetPaused(isMinimised);
}

// Goes from window points to pixels, then from top-left to bottom-left counting, then to the
// canvas. At two pixels per point on a 1080 x 1920 screen, (100, 200) becomes pixel (200, 400),
// then (200, 1520), which is also the canvas point as the scale there is 1.
base::Vec2 WindowEvents::CanvasPoint(int windowX, int windowY) const {
    const base::Vec2 pixel = base::Vec2(windowX, windowY) * _display.PixelsPerPoint();
    return Screen::ScreenToCanvas(Screen::ScreenToPixels().Point(pixel));
}

}  // namespace engine
