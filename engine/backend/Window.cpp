/*
 * Opens an SDL window with an OpenGL ES 3 context and maps between the window's own coordinates,
 * its drawable pixels and the viewport that the game fills. The orientation decides both the size
 * the window is given and the range of shapes that `Viewport` allows. Drawing and pointer input go
 * through the same viewport, so they agree. Video, window, context and renderer are set up in that
 * order and torn down in reverse, since each needs the ones before it.
 */
#include "engine/backend/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

// The short side over the long side.
constexpr float kUsualShape = 640.f / 1136;
constexpr float kSlimmestShape = 9.f / 21;
constexpr float kSquarestShape = 3.f / 4;

/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 240;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

glm::ivec2 FittedSize(int display, bool landscape) {
    SDL_Rect room{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(display, &room);
    const Vec2 shape = landscape ? Vec2(1, kUsualShape) : Vec2(kUsualShape, 1);
    // The scale at which each side would fill its share of the room; the smaller one keeps both
    // sides inside. Landscape in 1920 by 1080 gives 1766.4 and about 1763.6, so the window is 1764
    // by 994.
    const Vec2 fit = Vec2(room.w, room.h) * kShareOfDisplay / shape;
    return glm::round(shape * std::min(fit.x, fit.y));
}

SDL_Window* Create(const Window::Options& options) {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 size = FittedSize(0, options.landscape);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* const window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) Fail("Cannot open a window");
    return window;
}

/// The sprite's own pixels, with straight alpha.
Bitmap CutOut(const Sprite& sprite) {
    const Bitmap page = sprite.texture->LoadPixels();
    const Vec2 pageSize(page.width, page.height);
    // A mirrored sprite has `min` and `max` swapped on an axis, hence the smaller of the two for
    // the corner and the absolute size.
    const glm::ivec2 corner(glm::round(glm::min(sprite.uv.min, sprite.uv.max) * pageSize));
    const glm::ivec2 size(glm::round(glm::abs(sprite.uv.Size()) * pageSize));
    Bitmap image = Bitmap::Transparent(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const std::uint8_t* const from = page.At(corner.x + x, corner.y + y);
            const int alpha = image.At(x, y)[3] = from[3];
            // Divides out the premultiplied alpha: 64 at alpha 128 becomes 127. A clear pixel is
            // skipped, as it would divide by zero, and the cap keeps a colour brighter than its
            // alpha within a byte.
            for (int c = 0; c < 3 && alpha > 0; ++c) {
                image.At(x, y)[c] = static_cast<std::uint8_t>(std::min(255, from[c] * 255 / alpha));
            }
        }
    }
    return image;
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to play on");
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const Options& options)
    : m_window(Create(options), SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), SDL_GL_DeleteContext),
      m_landscape(options.landscape) {
    if (!m_context) Fail("The game needs OpenGL ES 3");
    // The main loop paces the frames at the game's 60 steps a second; waiting for the display as well would make
    // every late frame miss a whole refresh.
    SDL_GL_SetSwapInterval(0);
    SDL_SetWindowMinimumSize(m_window.get(), kSmallestSide, kSmallestSide);
    SDL_DisableScreenSaver();
    m_renderer = std::make_unique<GlRenderer>();
}

Window::~Window() = default;

void Window::SetIcon(const Sprite& icon) {
    Bitmap image = CutOut(icon);
    // The surface borrows the bitmap's pixels, so `image` must outlive it.
    SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, 32, image.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::SetLandscape(bool landscape) {
    if (std::exchange(m_landscape, landscape) == landscape) return;
    const int display = SDL_GetWindowDisplayIndex(m_window.get());
    const glm::ivec2 size = FittedSize(display, landscape);
    const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowSize(m_window.get(), size.x, size.y);
    SDL_SetWindowPosition(m_window.get(), centred, centred);
}

void Window::SetFullScreen(bool fullScreen) {
    SDL_SetWindowFullscreen(m_window.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullScreen() const {
    return (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

Rect Window::Viewport() const {
    const Vec2 whole = PixelSize();
    const float narrowest = m_landscape ? 1 / kSquarestShape : kSlimmestShape;
    const float widest = m_landscape ? 1 / kSlimmestShape : kSquarestShape;
    // Trims whichever side is too long. In landscape the width may be 4/3 to 7/3 of the height:
    // 1920 by 600 pixels gives 1400 by 600, with a bar of 260 on either side.
    const Vec2 size = glm::round(glm::min(whole, Vec2(whole.y * widest, whole.x / narrowest)));
    const Vec2 corner = glm::floor((whole - size) * 0.5f);
    return {corner, corner + glm::max(size, 1.f)};
}

Vec2 Window::ToViewport(int x, int y) const {
    glm::ivec2 size(1);
    SDL_GetWindowSize(m_window.get(), &size.x, &size.y);
    // SDL counts y downwards, in window units that can span several pixels. Hence the flip, the
    // half that hits the unit's centre, and then the scaling: (0, 599) in an 800 by 600 window of
    // 1600 by 1200 pixels gives (1, 1), before the viewport's corner is subtracted.
    return (Vec2(x, size.y - 1 - y) + 0.5f) * PixelSize() / Vec2(size) - Viewport().min;
}

void Window::Present(const DrawList& list) {
    m_renderer->Draw(list, Viewport());
    SDL_GL_SwapWindow(m_window.get());
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size(1);
    SDL_GL_GetDrawableSize(m_window.get(), &size.x, &size.y);
    return size;
}

}  // namespace engine
