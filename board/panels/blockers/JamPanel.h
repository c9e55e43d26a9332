#pragma once

#include <array>

#include "board/panels/Panel.h"

namespace game {

/// A floor that matches and blasts spread, and that counts as it is laid. Neighbouring cells of it join into one pool.
class JamPanel final : public Panel {
public:
    std::array<Node*, 4> List_SpriteEdge{};  ///< The pool's inner corners, clockwise from the top left.

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Create() override;
    void MissionApply() override;

protected:
    void OnCreate() override;

private:
    void FitNeighbours();
};

}  // namespace game
