#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/pixel_size.h"

#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;
class Texture;

/// Turns draw lists into pixels with OpenGL: in a window, or out of sight for screenshots. A process has at most one at
/// a time. The constructors throw, with advice for the player, when the machine cannot draw.
class Display {
public:
    /// Draws out of sight, which needs no desktop.
    Display();
    /// Opens a resizable window. With no size, it is the tallest 9:16 one that suits the desktop.
    Display(const std::string& title, PixelSize size);
    ~Display();

    /// The size of the window's picture, which on a dense screen has more pixels than the window has points.
    PixelSize Size() const;
    float PixelsPerPoint() const;

    /// Uploads a texture now, so that the first frame to use it does not have to.
    void Preload(const Texture& texture) { Resident(texture); }
    void Present(const DrawList& list);
    Bitmap Capture(const DrawList& list, PixelSize size);

private:
    /// SDL's video subsystem, for as long as it lives.
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
    };

    void Open(const std::string& title, PixelSize size, std::uint32_t windowFlags);
    void Draw(const DrawList& list);
    SDL_Texture* Resident(const Texture& texture);

    Video _video;
    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<SDL_Renderer> _renderer;
};

}  // namespace engine
