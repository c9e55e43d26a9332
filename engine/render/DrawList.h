#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class DistanceField;
class Texture;
struct Sprite;

/// How a shape is coloured.
struct Paint {
    Color color;
    bool additive = false;
    float flat = 0;  ///< From 0, the picture tinted by `color`, to 1, its silhouette in `color` alone.
};

struct MeshVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;
};

/// Which contour of a distance field is filled.
struct Contour {
    float level = 0.5f;  ///< The field's value on the contour; a lower one fattens the shape.
    float range = 1;     ///< The local distance over which the field runs from 0 to 1.
};

/// One frame's triangles as plain data, in painter's order and grouped into as few draw calls as their order allows.
/// It knows no graphics library, and once it has seen the busiest frame it allocates nothing more.
class DrawList {
public:
    static constexpr std::size_t kPicturesPerBatch = 4;

    using Picture = std::variant<const Texture*, const DistanceField*>;

    struct Vertex {
        Vec3 position;  ///< The screen runs from -1 to 1, and so does depth.
        Vec2 uv;
        float level;                        ///< See `Contour`.
        float steepness;                    ///< Screen heights per unit of the field; 0 for an ordinary picture.
        std::array<std::uint8_t, 4> color;  ///< Premultiplied, so that an alpha of 0 adds light.
        std::uint8_t picture;               ///< Index into the batch's pictures.
        std::uint8_t flat;
    };

    enum class Depth : std::uint8_t {
        Ignore,  ///< The view has no masks so far.
        Test,    ///< Hidden where a mask is nearer.
        Write,   ///< These triangles are masks.
    };

    /// A run of triangles that is drawn by one call.
    struct Batch {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        std::array<Picture, kPicturesPerBatch> pictures{};
        std::uint8_t pictureCount = 0;
        Depth depth = Depth::Ignore;
        bool clearsMasks = false;
        Rect clip;  ///< In the units of `Vertex::position`.
    };

    void Clear();

    /// Starts a camera's pass: `visible` is the world rectangle that fills the screen. Masks and clips end here.
    void SetView(Rect visible);

    /// Whether any of `local` can be on the screen; lets a caller skip costly work.
    bool Sees(const Affine& placement, Rect local) const;

    void AddSprite(const Sprite& sprite, const Affine& placement, Rect local, Paint paint);

    /// A null texture is plain white. The quad's depth is that of the placement's origin.
    void AddQuad(const Texture* texture, const Affine& placement, Rect local, Rect uv, Paint paint);

    void AddTriangles(const Texture* texture, std::span<const MeshVertex> vertices,
                      std::span<const std::uint16_t> indices, const Affine& placement, Paint paint);

    /// Fills a shape whose edge stays one pixel soft at any scale.
    void AddContour(const DistanceField& field, const Affine& placement, Rect local, Rect uv, Contour contour,
                    Color color);

    /// Invisible itself; inside its area it hides whatever is added to this view later and has a greater z.
    void AddMask(const Affine& placement, Rect local);

    /// Until the matching `PopClip` nothing is drawn outside `world`. Clips nest.
    void PushClip(Rect world);
    void PopClip();

    std::span<const Vertex> Vertices() const { return m_vertices; }
    std::span<const std::uint32_t> Indices() const { return m_indices; }
    std::span<const Batch> Batches() const { return m_batches; }
    int DrawCalls() const { return static_cast<int>(m_batches.size()); }

private:
    using Corners = std::array<Vec2, 4>;

    Vec2 ToScreen(Vec2 world) const { return (world - m_viewCentre) * m_viewScale; }
    Corners ToScreen(const Affine& placement, Rect local) const;
    Rect Clip() const;
    bool Sees(const Corners& corners) const;
    Batch& BatchFor(Depth depth);
    Batch& StartBatch(Depth depth);
    std::uint8_t Use(Picture picture, bool large);
    Vertex Prepare(const Texture* texture, float z, Paint paint, bool large);
    void Append(const Corners& corners, Rect uv, Vertex model);

    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Batch> m_batches;
    std::vector<Rect> m_clips;
    Vec2 m_viewCentre{0};
    Vec2 m_viewScale{1};
    Depth m_depth = Depth::Ignore;  ///< How the present view's visible shapes are drawn.
    bool m_singlePicture = false;   ///< The last batch takes no further pictures.
};

}  // namespace engine
