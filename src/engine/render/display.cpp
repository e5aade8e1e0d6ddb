/*
 * Opens an SDL window with an OpenGL renderer and paints draw lists with it, either to the window
 * or into a texture that is read back. `Draw` walks the batches in order and asks `Resident` for
 * each texture, which creates, reloads or refreshes the copy on the graphics card just before it
 * is needed. Those copies hang on the `Texture` objects and watch the renderer through a weak
 * pointer, so they can tell when a renderer has gone and a new copy is due.
 */
#include "engine/render/display.h"

#include "base/ignore_leaks.h"
#include "engine/assets/atlas_file.h"
#include "engine/frame_costs.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

namespace engine {
namespace {

constexpr PixelSize kLargestWindow{1080, 1920};
constexpr PixelSize kSmallestWindow{180, 320};
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
/// A mipmap takes over only below half size, which is as far as plain filtering stays smooth.
constexpr float kMipBias = -0.55f;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

// Gives source + destination * (1 - source alpha). The colour already carries its alpha, so it is
// not multiplied again, and a colour with alpha 0 is purely added to what lies below.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

PixelSize SizeForDesktop() {
    SDL_Rect desktop{0, 0, kLargestWindow.width, kLargestWindow.height};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Whole units of 9 by 16 keep the shape exact. A usable desktop of 1920 x 1080 allows 993 / 16
    // = 62 units by height and 213 by width, so the window is 558 x 992.
    const int unit =
        std::min({static_cast<int>(desktop.h * kShareOfDesktop) / 16, desktop.w / 9, kLargestWindow.height / 16});
    return {9 * unit, 16 * unit};
}

/// A size that was asked for keeps its shape, but no more of it than the desktop can show.
PixelSize FitToDesktop(PixelSize size) {
    SDL_Rect desktop{0, 0, size.width, size.height};
    // Without known bounds there is nothing to fit to, and the size stays as asked.
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return FitWithin(size, {desktop.w, static_cast<int>(desktop.h * kShareOfDesktop)});
}

/// A texture may outlive its renderer, which then has destroyed the SDL texture already.
class SdlTexture final : public GpuTexture {
public:
    SdlTexture(const std::shared_ptr<SDL_Renderer>& renderer, SDL_TextureAccess access, PixelSize size)
        : _renderer(renderer),
          _handle(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, access, size.width, size.height)) {
        if (!_handle) Fail("The graphics card cannot hold the game's pictures");
        SDL_SetTextureBlendMode(_handle, PremultipliedBlend());
        SDL_SetTextureScaleMode(_handle, SDL_ScaleModeLinear);
    }

    SdlTexture(const std::shared_ptr<SDL_Renderer>& renderer, const Bitmap& pixels)
        : SdlTexture(renderer, SDL_TEXTUREACCESS_STATIC, {pixels.Width(), pixels.Height()}) {
        Upload(pixels, 0, pixels.Height());
    }

    ~SdlTexture() override {
        // Destroying the renderer destroys its textures too, so a second destruction here would
        // touch freed memory.
        if (IsAlive()) SDL_DestroyTexture(_handle);
    }

    bool IsAlive() const { return !_renderer.expired(); }
    SDL_Texture* Handle() const { return _handle; }

    // Sends the rows from `firstRow` up to but not including `endRow`: 10 and 14 send four rows.
    // Equal ends mean nothing changed, and the early return also keeps `At` from being asked for a
    // row past the end.
    void Upload(const Bitmap& pixels, int firstRow, int endRow) {
        if (firstRow == endRow) return;
        const SDL_Rect rows{0, firstRow, pixels.Width(), endRow - firstRow};
        SDL_UpdateTexture(_handle, &rows, &pixels.At(0, firstRow), pixels.Width() * static_cast<int>(sizeof(Pixel)));
    }

    /// SDL has no mipmaps of its own, and without them an icon drawn small in a half-size window crawls.
    void GenerateMipmaps() {
        // The functions are looked up at run time. Where one is missing or the texture cannot be
        // bound, the texture simply keeps its linear filter.
        const auto generate = reinterpret_cast<PFNGLGENERATEMIPMAPPROC>(SDL_GL_GetProcAddress("glGenerateMipmap"));
        const auto set = reinterpret_cast<decltype(&glTexParameterf)>(SDL_GL_GetProcAddress("glTexParameterf"));
        if (!generate || !set || SDL_GL_BindTexture(_handle, nullptr, nullptr) != 0) return;
        set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kAtlasMipLevels);
        set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
        // The highest level is set first, as it limits how many levels are made. The bias then
        // shifts the choice of the nearest level: at half size 1 - 0.55 = 0.45 still picks the
        // full picture, at a quarter 2 - 0.55 = 1.45 picks the first smaller one.
        generate(GL_TEXTURE_2D);
        set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        // SDL keeps its own record of what is bound, so the texture is handed back through SDL.
        SDL_GL_UnbindTexture(_handle);
    }

private:
    std::weak_ptr<SDL_Renderer> _renderer;
    SDL_Texture* _handle;
};

}  // namespace

Display::Video::Video(bool offscreen) {
    // Left to choose, SDL would fall back on drawing out of sight, and the player would wait for a window in vain.
    const char* desktopDrivers = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    // All hints have to be set before the subsystem starts, which is when the driver is chosen.
    // The default priority lets the user's environment pick another driver, while drawing out of
    // sight overrides it.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : desktopDrivers,
                            offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_DEFAULT);
    // Out of sight, SDL leaves the signals alone, so an interrupt ends the process in the usual
    // way and does not become a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // `GenerateMipmaps` calls OpenGL directly on the renderer's textures, so no other render
    // driver will do.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const base::IgnoreLeaks ofTheDriver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display. Start the game from a desktop");
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display() : _video(true) {
    // The hidden window only carries the renderer. `Capture` paints into a texture of its own
    // size, so the size here does not limit the picture.
    Open("", kSmallestWindow, SDL_WINDOW_HIDDEN);
}

Display::Display(const std::string& title, PixelSize size) : _video(false) {
    // A size of zeros stands for no wish.
    Open(title, size == PixelSize{} ? SizeForDesktop() : FitToDesktop(size),
         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window.get(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_RenderSetVSync(_renderer.get(), 1);
}

// Members go in reverse order of declaration: the renderer, then its window, and SDL's video last.
// Moving `_video` below them would shut the subsystem down while they still need it.
Display::~Display() = default;

void Display::Open(const std::string& title, PixelSize size, std::uint32_t windowFlags) {
    constexpr std::string_view kNoOpenGl = "OpenGL is not available. Install your graphics driver, or libgl1-mesa-dri";
    const base::IgnoreLeaks ofTheDriver;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, windowFlags | SDL_WINDOW_OPENGL);
    if (!window) Fail(kNoOpenGl);
    // Owned at once, so that the window is closed if the renderer then cannot be made.
    _window.reset(window, SDL_DestroyWindow);

    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) Fail(kNoOpenGl);
    _renderer.reset(renderer, SDL_DestroyRenderer);
    // This mode is for batches without a texture; those with one use the mode set on the texture.
    if (SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) != 0) Fail(kNoOpenGl);
}

PixelSize Display::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

float Display::PixelsPerPoint() const {
    // Starts at 1 so that the division holds even if SDL sets nothing. A picture 1440 pixels wide
    // in a window of 720 points gives 2.
    int points = 1;
    SDL_GetWindowSize(_window.get(), &points, nullptr);
    return static_cast<float>(Size().width) / static_cast<float>(points);
}

void Display::Present(const DrawList& list) {
    const base::IgnoreLeaks ofTheDriver;
    Draw(list);
    SDL_RenderPresent(_renderer.get());
}

Bitmap Display::Capture(const DrawList& list, PixelSize size) {
    const base::IgnoreLeaks ofTheDriver;
    const SdlTexture target(_renderer, SDL_TEXTUREACCESS_TARGET, size);
    SDL_SetRenderTarget(_renderer.get(), target.Handle());
    Draw(list);
    Bitmap picture(size.width, size.height);
    // Reads from the current target, so this must come before the window is made the target again.
    const int result = SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.Pixels().data(),
                                            size.width * static_cast<int>(sizeof(Pixel)));
    // Done before the result is checked, so that a failed read still leaves the renderer painting
    // to the window.
    SDL_SetRenderTarget(_renderer.get(), nullptr);
    if (result != 0) Fail("The picture cannot be read back");
    return picture;
}

void Display::Draw(const DrawList& list) {
    SDL_Renderer* renderer = _renderer.get();
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    for (const DrawList::Batch& batch : list.Batches()) {
        const PixelRect area = batch.clip.value_or(PixelRect{});
        const SDL_Rect clip{area.x, area.y, area.width, area.height};
        // A batch that cannot show is skipped before `Resident`, which might otherwise load a page
        // from disk for nothing. A batch without a clip is not held to the empty rectangle that
        // stands in for it.
        if ((batch.clip && SDL_RectEmpty(&clip)) || batch.vertices.empty()) continue;
        SDL_Texture* texture = batch.texture ? Resident(*batch.texture) : nullptr;
        SDL_RenderSetClipRect(renderer, batch.clip ? &clip : nullptr);

        // Position, colour and uv lie interleaved in one array, so all three pointers start in the
        // first vertex and step by the size of a whole one.
        const Vertex& first = batch.vertices.front();
        constexpr int kStride = sizeof(Vertex);
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              batch.vertexCount, batch.indices.data(), batch.indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

// Returns the texture's handle for the current renderer, with its pixels up to date. A living copy
// gets just its dirty rows, a dynamic texture without one is sent whole, and an atlas page is read
// from its packed file. The casts rely on `_gpu` holding nothing but an `SdlTexture`, the type
// that is put there below.
SDL_Texture* Display::Resident(const Texture& texture) {
    const base::IgnoreLeaks ofTheDriver;
    auto* resident = static_cast<SdlTexture*>(texture._gpu.get());
    if (resident && resident->IsAlive()) {
        resident->Upload(texture.Pixels(), texture._firstDirtyRow, texture._endDirtyRow);
    } else if (texture.IsDynamic()) {
        texture._gpu = std::make_unique<SdlTexture>(_renderer, texture.Pixels());
    } else {
        const CostScope cost("page", texture.PackedFile().filename().string());
        // The bitmap lives only for this statement, so the page's pixels do not stay in main
        // memory once they are uploaded.
        auto page = std::make_unique<SdlTexture>(_renderer, Bitmap::LoadPacked(texture.PackedFile()));
        page->GenerateMipmaps();
        texture._gpu = std::move(page);
    }
    // Whichever way was taken, the copy now matches the pixels. Both at 0 make the next `Upload`
    // return at once.
    texture._firstDirtyRow = texture._endDirtyRow = 0;
    return static_cast<SdlTexture&>(*texture._gpu).Handle();
}

}  // namespace engine
