#include "engine/render/window_events.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"

namespace engine {

void WindowEvents::Pump() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void WindowEvents::SleepWhileMinimised() {
    for (SDL_Event event; _isMinimised && !Engine::Current().IsQuitRequested() && SDL_WaitEvent(&event);) Handle(event);
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Engine::Current().RequestQuit();
        case SDL_WINDOWEVENT: return HandleWindowChange(event.window.event);
    }
}

void WindowEvents::HandleWindowChange(std::uint8_t change) {
    switch (change) {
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
    if (isMinimised == _isMinimised) return;
    _isMinimised = isMinimised;
    Engine::Current().SetPaused(isMinimised);
}

}  // namespace engine
