/*
 * Turns a DrawList into OpenGL calls. The constructor links one program for each possible number
 * of pictures and sets the state that every frame relies on, such as the bound buffers and the
 * blending. Draw uploads all vertices and indices once, and each batch then draws its own range of
 * them with its own program, pictures, depth mode and clip. The textures' frame ends only after
 * the last batch, so that nothing drawn in it is dropped.
 */
#include "engine/backend/GlRenderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Sprites, silhouettes, glyphs and plain colour are one formula, so that they can share a draw call: the picture's
// alpha goes through a ramp, which is the identity for a sprite and one pixel wide for a contour.
constexpr const char* kVertexShader = R"(
uniform float screenHeight;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 contour;  // Level and steepness.
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 pictureAndFlatness;
out vec2 v_uv;
out vec4 v_color;
flat out vec4 v_style;  // Gain and bias of the ramp, picture, flatness.

void main() {
    gl_Position = vec4(position, 1.0);
    v_uv = uv;
    v_color = color;
    float gain = max(contour.y * screenHeight, 1.0);
    vec2 ramp = contour.y > 0.0 ? vec2(gain, 0.5 - contour.x * gain) : vec2(1.0, 0.0);
    v_style = vec4(ramp, pictureAndFlatness.x, pictureAndFlatness.y / 255.0);
})";

// The ramp for a level of 0.5 and a steepness of 0.01 on a screen 1000 high has gain 10 and bias
// -4.5: alpha 0.45 becomes 0, 0.5 stays and 0.55 becomes 1. Full flatness replaces the picture's
// colour by that alpha, which gives white already multiplied by its coverage, as the blending
// expects.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D pictures[4];
in vec2 v_uv;
in vec4 v_color;
flat in vec4 v_style;
out vec4 fragment;

// Leans towards the larger mipmap, which is the sharper one.
#define SAMPLE(n) texture(pictures[n], v_uv, -0.75)

void main() {
    vec4 texel = vec4(1.0);
#if PICTURES > 0
    texel = SAMPLE(0);
#endif
#if PICTURES > 1
    if (v_style.z == 1.0) texel = SAMPLE(1);
#endif
#if PICTURES > 2
    if (v_style.z == 2.0) texel = SAMPLE(2);
#endif
#if PICTURES > 3
    if (v_style.z == 3.0) texel = SAMPLE(3);
#endif
    float alpha = clamp(texel.a * v_style.x + v_style.y, 0.0, 1.0);
    fragment = vec4(mix(texel.rgb, vec3(alpha), v_style.w), alpha) * v_color;
})";
// The list of units in Link has to grow along with the shader.
static_assert(DrawList::kPicturesPerBatch == 4, "The fragment shader samples each picture by name.");

// The version directive must come before all else in the source, hence the define goes in after
// it. A failed compilation is not noticed here but makes the linking in Link fail. The deleted
// shader lives on until its program is deleted.
void Attach(GLuint program, GLenum stage, const char* body, std::size_t pictures) {
    const std::string source = fmt::format("#version 300 es\n#define PICTURES {}\n{}", pictures, body);
    const char* const text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): this is how GL takes offsets.
}

// Needs the vertex array and the vertex buffer bound, since each call records both. Locations
// count up from 0, so the order here must be that of the vertex shader's inputs.
void DescribeVertex() {
    using Vertex = DrawList::Vertex;
    GLuint location = 0;
    const auto attribute = [&](GLint count, GLenum type, bool normalised, std::size_t offset) {
        glVertexAttribPointer(location, count, type, normalised, sizeof(Vertex), BufferOffset(offset));
        glEnableVertexAttribArray(location++);
    };
    attribute(3, GL_FLOAT, false, offsetof(Vertex, position));
    attribute(2, GL_FLOAT, false, offsetof(Vertex, uv));
    // Two floats are read from here, so the steepness must directly follow the level in Vertex;
    // likewise the flatness must follow the picture below.
    attribute(2, GL_FLOAT, false, offsetof(Vertex, level));
    attribute(4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color));
    // Not normalised, so that picture 2 reaches the shader as 2.0 and can be compared; the shader
    // divides the flatness by 255 itself.
    attribute(2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, picture));
}

template <class T>
void Upload(GLenum target, std::span<const T> items) {
    // A whole new store each time lets the driver leave the old one to draws that are still under
    // way.
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

/// Hands a rectangle to `glViewport` or `glScissor`.
void SetPixelBox(void (*set)(GLint, GLint, GLsizei, GLsizei), Rect pixels) {
    // The edges are rounded rather than the size, so boxes that share an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21. An inverted box becomes empty, as GL rejects negative sizes.
    const glm::ivec2 min(glm::round(pixels.min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(pixels.max)) - min, 0);
    set(min.x, min.y, size.x, size.y);
}

// Clearing obeys both the depth mask and the scissor box, so the mask is set first and the scissor
// test is lifted for the clear.
void ApplyDepth(const DrawList::Batch& batch) {
    glDepthMask(batch.depth == DrawList::Depth::Write);
    if (batch.clearsMasks) {
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
    }
    if (batch.depth == DrawList::Depth::Ignore) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
    }
}

}  // namespace

GlRenderer::GlRenderer() {
    for (std::size_t pictures = 0; pictures < m_programs.size(); ++pictures) m_programs[pictures] = Link(pictures);

    glGenVertexArrays(1, &m_vertexArray);
    // The vertex array must be bound first, because it is what remembers the index buffer and the
    // attributes.
    glBindVertexArray(m_vertexArray);
    glGenBuffers(2, m_buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    DescribeVertex();

    glEnable(GL_BLEND);
    // Colours arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // Rows of pixels are tightly packed. By default GL would take each row of a one-byte patch 5
    // wide to fill 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glClearColor(0, 0, 0, 1);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(2, m_buffers.data());
    glDeleteVertexArrays(1, &m_vertexArray);
    for (const Program& program : m_programs) glDeleteProgram(program.name);
}

void GlRenderer::Draw(const DrawList& list, Rect viewport) {
    SetPixelBox(glViewport, viewport);
    // The last batch of the previous frame left its clip set, and the clear would stop at it.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    Upload(GL_ARRAY_BUFFER, list.Vertices());
    Upload(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(batch, viewport);
    m_textures.EndFrame();
}

GlRenderer::Program GlRenderer::Link(std::size_t pictures) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, kVertexShader, pictures);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentShader, pictures);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The graphics driver rejects the game's shaders: {}", log.data()));
    }

    constexpr std::array<GLint, DrawList::kPicturesPerBatch> kUnits{0, 1, 2, 3};
    glUseProgram(program);
    // A sampler can be set only while its program is in use. The program without pictures has no
    // such uniform, and GL ignores the location -1 that it gets.
    glUniform1iv(glGetUniformLocation(program, "pictures"), static_cast<GLsizei>(pictures), kUnits.data());
    return {program, glGetUniformLocation(program, "screenHeight")};
}

void GlRenderer::DrawBatch(const DrawList::Batch& batch, Rect viewport) {
    const Program& program = m_programs[batch.pictureCount];
    glUseProgram(program.name);
    glUniform1f(program.screenHeight, viewport.Size().y);
    for (unsigned unit = 0; unit < batch.pictureCount; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        std::visit([this](const auto* picture) { m_textures.Bind(*picture); }, batch.pictures[unit]);
    }

    ApplyDepth(batch);
    // Clips use the same -1 to 1 range as positions. In a viewport from 100 to 900, -1 gives 100
    // and 0.5 gives 700.
    const auto toPixels = [&](Vec2 screen) { return viewport.Centre() + screen * viewport.Size() * 0.5f; };
    SetPixelBox(glScissor, {toPixels(batch.clip.min), toPixels(batch.clip.max)});
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
