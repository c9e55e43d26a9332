/*
 * Checks the outline round groups of cells: the traced contour, the mesh built from it and the
 * rounding of corners. Pictures are rows of text in which '#' is a cell. The mesh is tested by
 * listing the border twice, once from cells that lack a neighbour and once from the finished
 * triangles, and comparing both lists.
 */
#include "abilities/outline/Border.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game {
namespace {

using Picture = std::vector<std::string>;

// Half of this is the 0.36 at which the rounding test puts its corners.
constexpr float kPitch = 0.72f;
constexpr float kWidth = 0.1f;

std::vector<Point> CellsOf(const Picture& rows) {
    std::vector<Point> cells;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) {
            if (rows[y][x] == '#') cells.push_back({x, y});
        }
    }
    return cells;
}

// Expects the picture to form one region, with cells that touch only at a corner counted together,
// and traces the region labelled 1.
std::vector<Point> FirstContour(const Picture& rows) {
    ListMeshInfo grid;
    for (int y = 0; y < std::ssize(rows); ++y) {
        for (int x = 0; x < std::ssize(rows[y]); ++x) grid.push_back({x, y, rows[y][x] == '#'});
    }
    EXPECT_EQ(Border::ConnectedComponentLabeling(grid, true), 1);
    return Border::DetectingMarchingSquares(grid, 1);
}

/// A cell's side, by its middle in half cells.
using Side = std::pair<int, int>;

// Doubled coordinates keep the middles whole: the side between (0, 0) and an empty (1, 0) is at
// (1, 0). A multiset is used so that a side framed twice is not hidden.
std::multiset<Side> OpenSides(const std::vector<Point>& cells) {
    std::multiset<Side> sides;
    for (const Point cell : cells) {
        for (const Point step : {Point{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (std::ranges::count(cells, Point{cell.x + step.x, cell.y + step.y}) > 0) continue;
            sides.insert({2 * cell.x + step.x, 2 * cell.y + step.y});
        }
    }
    return sides;
}

/// Without rounding, each pair of triangles lies along one side.
std::multiset<Side> FramedSides(const Border::Mesh& mesh) {
    std::multiset<Side> sides;
    // Six indices make one quad, and the first of them is taken as the start of its four
    // consecutive vertices.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 6) {
        Vec2 middle(0);
        for (int corner = 0; corner < 4; ++corner) middle += mesh.vertices.at(mesh.indices[i] + corner).position / 4.f;
        // A middle at x = 0.36 gives 2 * 0.36 / 0.72 = 1, the right side of column 0. Rounding
        // absorbs small float errors.
        sides.insert({std::lround(2 * middle.x / kPitch), std::lround(2 * middle.y / kPitch)});
    }
    return sides;
}

TEST(Border, TracesARegionClockwiseAndCrossesWhereCellsTouchAtACorner) {
    // Point {x, y} is the corner of cell {x, y} towards larger x and y, so cell (3, 2) spans {2,
    // 1} to {3, 2}. The first point is repeated to close the line.
    EXPECT_EQ(FirstContour({"....", "....", "...#"}), (std::vector<Point>{{2, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}}));
    // The shared corner {0, 0} is passed twice, and the line goes straight over into the other
    // cell there.
    EXPECT_EQ(FirstContour({"#.", ".#"}),
              (std::vector<Point>{{-1, -1}, {0, -1}, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {-1, 0}, {-1, -1}}));
}

TEST(Border, FramesEveryOpenSideExactlyOnce) {
    std::vector<Picture> pictures{
        {},
        {"###", "#.#", "###"},
        {"###", "#..", "###"},
        {".....##", "#....##"},
        {"#####", "##..#", "#.#.#", "#...#", "#####"},  // A cell that reaches into a hole by one corner.
        {"#####", "#...#", "#.#.#", "#...#", "#####"},  // An island.
    };
    // A fixed seed gives the same pictures on each run, so a failure can be repeated.
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        for (std::string& row : pictures.emplace_back(9, std::string(9, '#'))) {
            for (char& cell : row) cell = random.Range(0, 5) < 2 ? '.' : '#';
        }
    }

    for (const Picture& picture : pictures) {
        const std::vector<Point> cells = CellsOf(picture);
        // The 0 leaves corners unrounded, which `FramedSides` relies on to find one quad per side.
        ASSERT_EQ(FramedSides(Border::CreateBorderMesh(cells, kPitch, 0, kWidth, 3)), OpenSides(cells))
            << testing::PrintToString(picture);
    }
}

TEST(Border, RoundsCornersAndKeepsItsWidthThroughThem) {
    const std::vector<Vec2> line =
        Border::MakeRound({{-0.36f, -0.36f}, {0.36f, -0.36f}, {0.36f, 0.36f}, {-0.36f, 0.36f}, {-0.36f, -0.36f}}, 0.1f);
    // Each of the four corners becomes three points, and the repeated start makes 13.
    ASSERT_EQ(line.size(), 13u);
    // The corner is replaced by a point 0.1 along either side and one between them, 0.03 in from
    // the corner on both axes.
    EXPECT_LT(glm::distance(line[0], {-0.36f, -0.26f}), 1e-5);
    EXPECT_LT(glm::distance(line[1], {-0.33f, -0.33f}), 1e-5);
    EXPECT_LT(glm::distance(line[2], {-0.26f, -0.36f}), 1e-5);

    const Border::Mesh strip =
        Border::CreateLineMesh(line, kWidth, 3, false, true, false, Border::LineOffset::Centered);
    // Two vertices for each of 13 points make 26, and six indices for each of 12 stretches make
    // 72.
    ASSERT_EQ(strip.vertices.size(), 26u);
    EXPECT_EQ(strip.indices.size(), 72u);
    // Vertices 4 and 5 belong to `line[2]`, at y = -0.36, and lie half the width, 0.05, to either
    // side.
    EXPECT_NEAR(strip.vertices[4].position.y, -0.41f, 1e-5);
    EXPECT_NEAR(strip.vertices[5].position.y, -0.31f, 1e-5);
    EXPECT_LT(glm::distance(strip.vertices[24].position, strip.vertices[0].position), 1e-5);
    EXPECT_FLOAT_EQ(strip.vertices[24].uv.x, 9);
}

}  // namespace
}  // namespace game
