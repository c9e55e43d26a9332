#pragma once

#include <array>

#include "engine/backend/GlTextures.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Draws a `DrawList` with OpenGL ES 3 into whichever framebuffer is bound. Its context must be current throughout its
/// life, and be used by nothing else.
class GlRenderer {
public:
    /// Throws, with the driver's message, when the shaders do not compile.
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// `viewport` is in whole pixels from the bottom left; all around it is cleared to black.
    void Draw(const DrawList& list, Rect viewport);

    GlTextures& Textures() { return m_textures; }

private:
    struct Program {
        unsigned name = 0;
        int screenHeight = 0;  ///< The uniform's location.
    };

    static Program Link(std::size_t pictures);
    void DrawBatch(const DrawList::Batch& batch, Rect viewport);

    /// By the number of pictures that they sample: a software rasteriser pays for each at every pixel.
    std::array<Program, DrawList::kPicturesPerBatch + 1> m_programs;
    unsigned m_vertexArray = 0;
    std::array<unsigned, 2> m_buffers{};
    GlTextures m_textures;
};

}  // namespace engine
