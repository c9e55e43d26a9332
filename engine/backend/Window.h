#pragma once

#include <memory>
#include <string>

#include "engine/backend/GlRenderer.h"

struct SDL_Window;

namespace engine {

struct Sprite;

/// The game's window on a desktop. It may be given any shape; the game fills as much of it as a phone's or a tablet's
/// screen could, and the rest is black.
class Window {
public:
    struct Options {
        std::string title;
        bool fullScreen = false;
        bool landscape = false;
    };

    /// Throws, saying why, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    void SetIcon(const Sprite& icon);
    void SetLandscape(bool landscape);
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;

    /// The part that the game fills, in pixels from the bottom left.
    Rect Viewport() const;

    /// From the system's coordinates of a pointer to pixels from the viewport's bottom left.
    Vec2 ToViewport(int x, int y) const;

    /// Waits for the display's refresh, where the driver can.
    void Present(const DrawList& list);

    GlRenderer& Renderer() { return *m_renderer; }

private:
    struct Video {
        Video();
        ~Video();
    };

    Vec2 PixelSize() const;

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    std::unique_ptr<GlRenderer> m_renderer;
    bool m_landscape;
};

}  // namespace engine
