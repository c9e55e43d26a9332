#include <optional>

#include "abilities/outline/Border.h"

namespace game {
namespace {

constexpr Point kLeft{-1, 0}, kUp{0, -1}, kRight{1, 0}, kDown{0, 1};

/// The way on from a corner, keeping the region to the right. At a saddle, where two of its cells touch only at that
/// corner, the contour crosses over to the other cell, or in a hole stays with the one it came along.
std::optional<Point> MoveFrom(int window, Point previous, bool isHole) {
    switch (window) {
        case 1:
        case 3:
        case 7: return kLeft;
        case 2:
        case 6:
        case 14: return kUp;
        case 4:
        case 12:
        case 13: return kRight;
        case 8:
        case 9:
        case 11: return kDown;
        case 5: return (previous == kDown) != isHole ? kRight : kLeft;
        case 10: return (previous == kLeft) != isHole ? kDown : kUp;
        default: return std::nullopt;
    }
}

}  // namespace

int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    // A label leads to a smaller one of the same region, and the smallest to itself.
    std::vector<int> joined{0};
    const auto smallest = [&](int label) {
        while (joined[label] != label) label = joined[label];
        return label;
    };

    std::vector<Point> earlier{kUp, kLeft};
    if (dir8) earlier.insert(earlier.end(), {{1, -1}, {-1, -1}});

    for (MeshInfo& cell : data) cell.Label = 0;
    for (MeshInfo& cell : data) {
        if (!cell.Exist) continue;
        for (const Point step : earlier) {
            const int other = smallest(data.LabelAt(cell.x + step.x, cell.y + step.y));
            if (other == 0) continue;
            const int own = cell.Label == 0 ? other : cell.Label;
            cell.Label = joined[std::max(own, other)] = std::min(own, other);
        }
        if (cell.Label == 0) cell.Label = joined.emplace_back(static_cast<int>(joined.size()));
    }

    int largest = 0;
    for (MeshInfo& cell : data) {
        cell.Label = smallest(cell.Label);
        largest = std::max(largest, cell.Label);
    }
    return largest;
}

int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    const auto has = [&](int dx, int dy) { return data.LabelAt(x + dx, y + dy) == label ? 1 : 0; };
    return has(0, 0) + 2 * has(1, 0) + 4 * has(1, 1) + 8 * has(0, 1);
}

std::vector<Point> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label, bool isHole) {
    const auto first = std::ranges::find(data, label, &MeshInfo::Label);
    if (first == data.end()) return {};

    std::vector<Point> contour{{first->x - 1, first->y - 1}};
    Point previous;
    do {
        const Point corner = contour.back();
        const auto move = MoveFrom(CheckMarchingSquare(data, corner.x, corner.y, label), previous, isHole);
        if (!move) return {};
        contour.push_back({corner.x + move->x, corner.y + move->y});
        previous = *move;
    } while (contour.back() != contour.front());
    return contour;
}

}  // namespace game
