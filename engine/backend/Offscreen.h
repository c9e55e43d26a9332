#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/backend/GlRenderer.h"
#include "engine/resources/Bitmap.h"

namespace engine {

/// Draws frames into memory, exactly as the window would show them, with no display or graphics card. It belongs to the
/// thread that made it.
class Offscreen {
public:
    /// Throws when the system has no OpenGL ES 3.
    Offscreen();
    ~Offscreen();

    Bitmap Render(const DrawList& list, int width, int height);

    GlRenderer& Renderer() { return *m_renderer; }

private:
    class Context;

    void Resize(int width, int height);

    std::unique_ptr<Context> m_context;
    std::unique_ptr<GlRenderer> m_renderer;
    std::array<unsigned, 2> m_colorAndDepth{};
    glm::ivec2 m_size{0};
};

/// For opaque pictures, such as frames. Throws, naming the file, when it cannot be written.
void SavePng(const Bitmap& image, const std::filesystem::path& file);

}  // namespace engine
