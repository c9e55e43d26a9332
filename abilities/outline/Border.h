#pragma once

#include <cstdint>
#include <vector>

#include "abilities/outline/MeshInfo.h"
#include "core/Prelude.h"
#include "engine/render/DrawList.h"

namespace game {

/// The frame around the playing field: a strip with rounded corners along every outer edge and around every hole. It
/// is built with rows growing upwards, so its node is mirrored, and shown by the node's `MeshRenderer`.
///
/// Template keys: `BlockPixel`, `round` and `lineWidth`, in hundredths of a world unit; `lineUVScale`.
class Border final : public Component {
public:
    /// Where a strip lies beside its line.
    enum class LineOffset { Centered, Inner, Outer };

    struct Mesh {
        std::vector<MeshVertex> vertices;
        std::vector<std::uint16_t> indices;
    };

    float BlockPixel = 1;
    float round = 7;
    float lineWidth = 15;
    float lineUVScale = 3;

    void SetBorderMesh(const std::vector<Point>& data);

    static Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                                 float lineUVScale);
    /// Gives each region of existing cells a label, and returns the largest. With `dir8`, corners join cells too.
    static int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
    /// Which of the four cells at a corner have the label: 1, 2, 4 and 8, clockwise from the top left.
    static int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
    /// The corners around a region, the first repeated at the end; empty when no cell has the label. Cells that touch
    /// only at a corner count as joined, except in a hole.
    static std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label, bool isHole = false);
    /// Replaces each right angle of a closed line by three points.
    static std::vector<Vec2> MakeRound(const std::vector<Vec2>& points, float radius);
    static Mesh CreateLineMesh(const std::vector<Vec2>& pos, float lineWidth, float uvScale, bool flipY, bool closed,
                               bool isHole, LineOffset Loffset);

protected:
    void Configure(const Props& props) override;
};

}  // namespace game
