/*
 * Turns a list of cells into the triangles of a frame. The cells are marked on a grid, their
 * regions labelled and traced corner by corner, and each contour is rounded and widened into a
 * strip. The grid is then inverted and the same is done for the enclosed gaps. All strips end up
 * in one mesh, which `SetBorderMesh` gives to the renderer.
 */
#include "abilities/outline/Border.h"

#include "engine/render/MeshRenderer.h"

namespace game {

REGISTER_COMPONENT(Border);

namespace {

constexpr float kHundredth = 0.01f;
constexpr float kNoLength = 0.00001f;
/// Two directions whose dot product is smaller than this make a corner.
constexpr float kRightAngle = 0.1f;
/// How far the middle point of a rounded corner is drawn in, as a part of the radius.
constexpr float kCornerInset = 0.3f;

// Gives zero for a vector of almost no length, such as that between two coinciding points, instead
// of dividing by it.
Vec2 Unit(Vec2 v) {
    const float length = glm::length(v);
    return length > kNoLength ? v / length : Vec2(0);
}

Vec2 NormalOf(Vec2 direction) {
    return Unit({-direction.y, direction.x});
}

/// From column 0 to the last one in use, and from the first row in use to the last.
ListMeshInfo GridAround(const std::vector<Point>& cells) {
    // There must be at least one cell, as neither a maximum nor a minimum exists without one;
    // `CreateBorderMesh` returns early for an empty list.
    const int maxX = std::ranges::max(cells, {}, &Point::x).x;
    const auto [top, bottom] = std::ranges::minmax(cells, {}, &Point::y);
    ListMeshInfo grid;
    for (int y = top.y; y <= bottom.y; ++y) {
        for (int x = 0; x <= maxX; ++x) grid.push_back({x, y});
    }
    for (const Point point : cells) {
        if (MeshInfo* cell = grid.At(point.x, point.y)) cell->Exist = true;
    }
    return grid;
}

bool TouchesRim(const ListMeshInfo& grid, int label) {
    return std::ranges::any_of(grid, [&](const MeshInfo& cell) {
        // The grid is filled row by row, so its first cell has the smallest row and its last one
        // the largest column and row.
        const bool onRim =
            cell.x == 0 || cell.x == grid.back().x || cell.y == grid.front().y || cell.y == grid.back().y;
        return onRim && cell.Label == label;
    });
}

void Append(Border::Mesh& mesh, const Border::Mesh& strip) {
    const std::size_t first = mesh.vertices.size();
    mesh.vertices.insert(mesh.vertices.end(), strip.vertices.begin(), strip.vertices.end());
    // A strip counts its vertices from 0: behind 8 existing ones, its index 2 becomes 10.
    for (const std::uint16_t index : strip.indices) mesh.indices.push_back(static_cast<std::uint16_t>(first + index));
}

/// The texture's position along a line, stretched so that it repeats a whole number of times per `uvScale`.
std::vector<float> TextureRun(const std::vector<Vec2>& line, float uvScale) {
    std::vector<float> run{0};
    for (std::size_t i = 1; i < line.size(); ++i) run.push_back(run.back() + glm::distance(line[i - 1], line[i]));
    const float total = run.back();
    for (float& u : run) u = total > 0 ? std::round(total) * uvScale * u / total : 0;
    return run;
}

/// Where the two edges of a strip lie, measured from a point of its line.
std::pair<Vec2, Vec2> EdgesAt(Vec2 bisector, Vec2 normal, float width, bool isHole, Border::LineOffset placing) {
    if (placing == Border::LineOffset::Inner) return {-bisector * width, Vec2(0)};
    if (placing == Border::LineOffset::Outer) return {Vec2(0), bisector * width};

    // A mitre: the sharper the turn, the further the edges lie from the point.
    const float sine = std::abs(glm::dot(bisector, normal));
    // At a right angle the sine is about 0.71, so a width of 0.15 puts each edge about 0.106 from
    // the point instead of 0.075, and the strip keeps its width along both sides. For a hole the
    // sign swaps the two edges.
    const Vec2 offset = bisector * (isHole ? -width : width) / 2.f / (sine > kNoLength ? sine : 1);
    return {-offset, offset};
}

}  // namespace

void Border::Configure(const Props& props) {
    props.Read("BlockPixel", BlockPixel);
    props.Read("round", round);
    props.Read("lineWidth", lineWidth);
    props.Read("lineUVScale", lineUVScale);
}

void Border::SetBorderMesh(const std::vector<Point>& data) {
    Mesh mesh =
        CreateBorderMesh(data, BlockPixel * kHundredth, round * kHundredth, lineWidth * kHundredth, lineUVScale);
    auto& renderer = node().Require<MeshRenderer>();
    renderer.vertices = std::move(mesh.vertices);
    renderer.indices = std::move(mesh.indices);
}

Border::Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                                      float lineUVScale) {
    Mesh mesh;
    if (data.empty()) return mesh;

    ListMeshInfo grid = GridAround(data);
    const auto outline = [&](int label, bool isHole) {
        std::vector<Vec2> line;
        for (const Point corner : DetectingMarchingSquares(grid, label, isHole)) {
            // Cell centres lie on whole multiples of `blockSize`, and a corner half a block beyond
            // its cell. The top left corner of cell (0, 0) is (-1, -1), which lands at minus half
            // a block on both axes.
            line.push_back((Vec2(corner.x, corner.y) + 0.5f) * blockSize);
        }
        Append(mesh, CreateLineMesh(MakeRound(line, round), lineWidth, lineUVScale, false, true, isHole,
                                    LineOffset::Centered));
    };

    const int regions = ConnectedComponentLabeling(grid, true);
    // Labels that were merged into smaller ones may leave numbers without cells. Their contour is
    // empty and adds nothing to the mesh.
    for (int label = 1; label <= regions; ++label) outline(label, false);

    // The second labelling overwrites the first, so the outer edges must be finished by now. Gaps
    // are joined only along their sides, because cells that meet at a corner were joined above and
    // close the frame between two such gaps.
    for (MeshInfo& cell : grid) cell.Exist = !cell.Exist;
    const int gaps = ConnectedComponentLabeling(grid, false);
    for (int label = 1; label <= gaps; ++label) {
        // A gap that reaches the rim is open to the outside, and its edge already belongs to an
        // outer contour.
        if (!TouchesRim(grid, label)) outline(label, true);
    }
    return mesh;
}

std::vector<Vec2> Border::MakeRound(const std::vector<Vec2>& points, float radius) {
    if (radius <= 0 || points.size() < 2) return points;

    std::vector<Vec2> rounded;
    // The last point repeats the first, so it is left out here and added again at the end. The
    // point before the first is therefore the last distinct one.
    const std::size_t count = points.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 point = points[i];
        const Vec2 back = Unit(points[(i + count - 1) % count] - point);
        const Vec2 ahead = Unit(points[i + 1] - point);
        // The dot product is 0 at a right angle and -1 on a straight run. With radius 0.07, a
        // corner at (0, 0) between neighbours to the left and above, y growing upwards, becomes
        // (-0.07, 0), (-0.021, 0.021) and (0, 0.07).
        if (std::abs(glm::dot(back, ahead)) < kRightAngle) {
            rounded.push_back(point + back * radius);
            rounded.push_back(point + (back + ahead) * radius * kCornerInset);
            rounded.push_back(point + ahead * radius);
        } else {
            rounded.push_back(point);
        }
    }
    rounded.push_back(rounded.front());
    return rounded;
}

Border::Mesh Border::CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY,
                                    bool closed, bool isHole, LineOffset Loffset) {
    Mesh strip;
    const std::size_t count = pos.size();
    if (count < 2) return strip;

    const std::vector<float> run = TextureRun(pos, uvScale);
    const Vec2 lastNormal = NormalOf(pos[count - 1] - pos[count - 2]);
    // In an open line the first point has no earlier segment, so its own normal alone sets the
    // direction of its edges.
    Vec2 previous = closed ? lastNormal : Vec2(0);
    for (std::size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        // In a closed line the last point lies on the first, so the segment that follows it leads
        // to point 1.
        const Vec2 normal = last && !closed ? lastNormal : NormalOf(pos[last ? 1 : i + 1] - pos[i]);
        const auto [first, second] = EdgesAt(Unit(previous + normal), normal, lineWidth, isHole, Loffset);
        strip.vertices.push_back({pos[i] + first, {run[i], flipY ? 1 : 0}});
        strip.vertices.push_back({pos[i] + second, {run[i], flipY ? 0 : 1}});
        previous = normal;
    }

    // Each point gave two vertices, and each neighbouring pair of points makes two triangles:
    // three points give 6 vertices and 12 indices.
    for (std::size_t i = 0; i + 2 < strip.vertices.size(); i += 2) {
        for (const std::size_t corner : {0, 1, 2, 1, 3, 2}) {
            strip.indices.push_back(static_cast<std::uint16_t>(i + corner));
        }
    }
    return strip;
}

}  // namespace game
