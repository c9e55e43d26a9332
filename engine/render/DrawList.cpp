/*
 * Turns shapes into shared vertices and indices, cut into batches that are drawn by one call each.
 * Quads, contours and masks are projected with the current view and dropped if they cannot be
 * seen. Then a batch is readied before the geometry is appended, because new indices are counted
 * towards the last batch. A batch goes on for as long as depth mode and clip stay the same and its
 * pictures fit. `Clear` starts a frame, and `SetView` each camera's pass within it.
 */
#include "engine/render/DrawList.h"

#include "engine/resources/Sprite.h"

namespace engine {
namespace {

const Rect kScreen{{-1, -1}, {1, 1}};

/// Masks tell depths apart within this distance of z = 0.
constexpr float kDepthRange = 1024;

/// Every picture of a batch costs a software rasteriser one more look-up per pixel, so a quad that covers this much of
/// the screen (whose area is 4) is worth a draw call of its own.
constexpr float kLargeArea = 1.5f;

std::uint8_t ToByte(float channel) {
    // Clamped, the value is never negative, and adding a half rounds it to nearest.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
}

// White at half alpha becomes 128 in all four channels; additive, its alpha is 0 instead. Colour
// is clamped after the multiplication, so a red of 2 at half alpha still gives a full 255.
std::array<std::uint8_t, 4> Premultiply(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)};
}

DrawList::Vertex PictureVertex(float z, Paint paint) {
    DrawList::Vertex vertex{};
    // A z of 512 becomes 0.5. Beyond 1024 either way, depths run together at the limit.
    vertex.position.z = std::clamp(z / kDepthRange, -1.f, 1.f);
    vertex.color = Premultiply(paint.color, paint.additive);
    vertex.flat = ToByte(paint.flat);
    return vertex;
}

DrawList::Vertex ContourVertex(float z, Paint paint, float level, float steepness) {
    paint.flat = 1;
    DrawList::Vertex vertex = PictureVertex(z, paint);
    vertex.level = level;
    vertex.steepness = steepness;
    return vertex;
}

/// A contour below every value covers all of any picture, so plain colour fits into any batch.
DrawList::Vertex PlainVertex(float z, Paint paint) {
    return ContourVertex(z, paint, -1, 1);
}

// The box around a turned quad is larger than the quad, so a shape just off the screen may pass as
// seen, but a visible one is not lost.
Rect Bounds(const std::array<Vec2, 4>& p) {
    return {glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3])), glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]))};
}

bool HasArea(Rect rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

}  // namespace

void DrawList::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();
    SetView(kScreen);
}

void DrawList::SetView(Rect visible) {
    m_viewCentre = visible.Centre();
    // A view 20 wide gives a scale of 0.1, which puts a point 10 from the centre on the edge at 1.
    // An empty view gets 0 instead of a division by zero, and its quads shrink to nothing.
    m_viewScale = HasArea(visible) ? 2.f / visible.Size() : Vec2(0);
    m_depth = Depth::Ignore;
    m_clips.clear();
}

bool DrawList::Sees(const Affine& placement, Rect local) const {
    return Sees(ToScreen(placement, local));
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& placement, Rect local, Paint paint) {
    AddQuad(sprite.texture, placement, local, sprite.uv, paint);
}

void DrawList::AddQuad(const Texture* texture, const Affine& placement, Rect local, Rect uv, Paint paint) {
    if (paint.color.a <= 0) return;
    const Corners corners = ToScreen(placement, local);
    const Rect seen = Bounds(corners).Intersection(Clip());
    if (!HasArea(seen)) return;
    // Only the part inside the clip counts as large: a quad that fills the screen has 4, but one
    // clipped to a quarter of it has 1 and shares a batch.
    Append(corners, uv, Prepare(texture, placement.origin.z, paint, seen.Size().x * seen.Size().y > kLargeArea));
}

void DrawList::AddTriangles(const Texture* texture, std::span<const MeshVertex> vertices,
                            std::span<const std::uint16_t> indices, const Affine& placement, Paint paint) {
    if (indices.empty() || paint.color.a <= 0) return;
    // Comes before the indices are added, because a batch started here takes the present end of
    // the index list as its beginning.
    Vertex vertex = Prepare(texture, placement.origin.z, paint, false);
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (const MeshVertex& source : vertices) {
        vertex.position = Vec3(ToScreen(placement * source.position), vertex.position.z);
        vertex.uv = source.uv;
        vertex.color = Premultiply(source.color * paint.color, paint.additive);
        m_vertices.push_back(vertex);
    }
    // A mesh counts its indices from its own first vertex, so they are shifted to where its
    // vertices landed.
    for (const std::uint16_t index : indices) m_indices.push_back(first + index);
    m_batches.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

void DrawList::AddContour(const DistanceField& field, const Affine& placement, Rect local, Rect uv, Contour contour,
                          Color color) {
    const Corners corners = ToScreen(placement, local);
    if (color.a <= 0 || !Sees(corners)) return;
    // The root of the determinant is the placement's average scale, and the halving is there
    // because the screen is 2 units high. In a view 10 high, an unscaled shape gets 0.1 screen
    // heights per unit, so a range of 2 gives a steepness of 0.2.
    const float screenHeightsPerUnit = std::sqrt(std::abs(placement.Determinant())) * m_viewScale.y / 2;
    Vertex model = ContourVertex(placement.origin.z, {color}, contour.level, contour.range * screenHeightsPerUnit);
    model.picture = Use(&field, false);
    Append(corners, uv, model);
}

void DrawList::AddMask(const Affine& placement, Rect local) {
    const Corners corners = ToScreen(placement, local);
    if (!Sees(corners)) return;
    // The first mask of a view gets a new batch even if the last one also held masks, so that
    // depths from an earlier view are cleared. Later masks keep what this view has written.
    if (m_depth == Depth::Ignore) StartBatch(Depth::Write).clearsMasks = true;
    // From here on the view's visible shapes are tested against the masks; those added earlier
    // stay untested.
    m_depth = Depth::Test;
    BatchFor(Depth::Write);
    Append(corners, {}, PlainVertex(placement.origin.z, {kTransparent}));
}

void DrawList::PushClip(Rect world) {
    // Cutting with the present clip means that an inner clip can narrow the outer one but not
    // widen it.
    m_clips.push_back(Clip().Intersection({ToScreen(world.min), ToScreen(world.max)}));
}

void DrawList::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

// The corners go around from `min`, and `Append` lists its uvs in the same order.
DrawList::Corners DrawList::ToScreen(const Affine& placement, Rect local) const {
    return {ToScreen(placement * local.min), ToScreen(placement * Vec2(local.max.x, local.min.y)),
            ToScreen(placement * local.max), ToScreen(placement * Vec2(local.min.x, local.max.y))};
}

Rect DrawList::Clip() const {
    return m_clips.empty() ? kScreen : m_clips.back();
}

bool DrawList::Sees(const Corners& corners) const {
    return HasArea(Bounds(corners).Intersection(Clip()));
}

DrawList::Batch& DrawList::BatchFor(Depth depth) {
    // Only the last batch may go on: adding to an older one would draw the shape beneath things
    // that were added before it.
    const bool continues = !m_batches.empty() && m_batches.back().depth == depth && m_batches.back().clip == Clip();
    return continues ? m_batches.back() : StartBatch(depth);
}

// The reference holds until the next batch is started, which may move them all.
DrawList::Batch& DrawList::StartBatch(Depth depth) {
    m_singlePicture = false;
    Batch& batch = m_batches.emplace_back();
    batch.firstIndex = static_cast<std::uint32_t>(m_indices.size());
    batch.depth = depth;
    batch.clip = Clip();
    return batch;
}

/// Makes the last batch one that holds `picture`, and says where it does.
std::uint8_t DrawList::Use(Picture picture, bool large) {
    Batch* batch = &BatchFor(m_depth);
    // Looks through the filled slots alone, as the rest hold a null picture that was not put there
    // by a shape.
    const auto used = std::span(batch->pictures).first(batch->pictureCount);
    const auto slot = static_cast<std::uint8_t>(std::ranges::find(used, picture) - used.begin());
    if (slot < used.size()) return slot;

    // A new batch is needed when all four slots are taken, when the last picture was large, or
    // when a large one would join others. A large picture may still enter a batch that so far
    // holds plain colour.
    if (used.size() == kPicturesPerBatch || m_singlePicture || (large && !used.empty())) batch = &StartBatch(m_depth);
    // Set after `StartBatch`, which resets it.
    m_singlePicture = large;
    batch->pictures[batch->pictureCount] = picture;
    return batch->pictureCount++;
}

/// Readies the last batch for a shape, and gives what all its vertices have in common.
DrawList::Vertex DrawList::Prepare(const Texture* texture, float z, Paint paint, bool large) {
    // Plain colour takes up no slot, so it can join even a batch that is closed to further
    // pictures.
    if (!texture) {
        BatchFor(m_depth);
        return PlainVertex(z, paint);
    }
    Vertex model = PictureVertex(z, paint);
    model.picture = Use(texture, large);
    return model;
}

void DrawList::Append(const Corners& corners, Rect uv, Vertex model) {
    const Corners uvs{uv.min, Vec2(uv.max.x, uv.min.y), uv.max, Vec2(uv.min.x, uv.max.y)};
    const auto first = static_cast<std::uint32_t>(m_vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Replaces x and y but keeps the depth that the model brought along.
        model.position = Vec3(corners[i], model.position.z);
        model.uv = uvs[i];
        m_vertices.push_back(model);
    }
    // Two triangles that share the diagonal from the first corner to the third.
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    m_batches.back().indexCount += 6;
}

}  // namespace engine
