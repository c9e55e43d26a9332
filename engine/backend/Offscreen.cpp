/*
 * Draws into a framebuffer backed by two renderbuffers and reads the result back as a bitmap whose
 * top row comes first. `Render` makes its context current, reallocates the buffers when the size
 * differs from the last one, draws, and then flips what OpenGL returned. The context has to exist
 * before the renderer and outlive it, which the order of the members ensures.
 */
#include "engine/backend/Offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <stdexcept>

namespace engine {
namespace {

/// Shared by all contexts, and so never closed.
EGLDisplay OpenDisplay() {
    // Mesa's surfaceless platform comes first because it needs no display server; the default
    // display is the fallback.
    for (const EGLDisplay display :
         {eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr), eglGetDisplay(EGL_DEFAULT_DISPLAY)}) {
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    return EGL_NO_DISPLAY;
}

void FlipRows(Bitmap& image) {
    // OpenGL returns the bottom row first. With 5 rows this swaps 0 with 4 and 1 with 3, and row 2
    // stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(image.At(0, top), image.At(0, top + 1), image.At(0, bottom));
    }
}

}  // namespace

/// A context without a surface. All that was made in it goes with it.
class Offscreen::Context {
public:
    Context() : m_display(OpenDisplay()) {
        constexpr std::array<EGLint, 3> kVersion3{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        m_context = eglCreateContext(m_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion3.data());
        // A display that could not be opened also ends up here, since no context can be created on
        // it.
        if (m_context == EGL_NO_CONTEXT) {
            throw std::runtime_error(fmt::format(
                "Cannot draw without a window (EGL error {:#x}); install Mesa's EGL and drivers.", eglGetError()));
        }
        MakeCurrent();
    }

    ~Context() {
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(m_display, m_context);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void MakeCurrent() { eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context); }

private:
    EGLDisplay m_display;
    EGLContext m_context;
};

Offscreen::Offscreen() : m_context(std::make_unique<Context>()), m_renderer(std::make_unique<GlRenderer>()) {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    // It stays bound: `Resize` attaches its buffers to it and `glReadPixels` reads from it.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, m_colorAndDepth.data());
}

Offscreen::~Offscreen() {
    // The members are destroyed after this body, the renderer before the context, and OpenGL
    // objects can only be deleted while their context is current.
    m_context->MakeCurrent();
}

Bitmap Offscreen::Render(const DrawList& list, int width, int height) {
    m_context->MakeCurrent();
    if (m_size != glm::ivec2(width, height)) Resize(width, height);
    m_renderer->Draw(list, {{0, 0}, m_size});

    Bitmap image = Bitmap::Transparent(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    FlipRows(image);
    return image;
}

void Offscreen::Resize(int width, int height) {
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_colorAndDepth[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(m_colorAndDepth[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    m_size = {width, height};
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Forgetting the size makes the next `Render` allocate again rather than draw into buffers
        // that failed.
        m_size = {0, 0};
        throw std::runtime_error(fmt::format("Cannot draw a picture of {} by {} pixels.", width, height));
    }
}

void SavePng(const Bitmap& image, const std::filesystem::path& file) {
    if (!stbi_write_png(file.c_str(), image.width, image.height, Bitmap::kChannels, image.pixels.data(), 0)) {
        throw std::runtime_error(fmt::format("Cannot write {}.", file.string()));
    }
}

}  // namespace engine
