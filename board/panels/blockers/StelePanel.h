#pragma once

#include <vector>

#include "board/panels/Panel.h"

namespace game {

/// A picture hidden under several cells, which counts once all their covers are gone. `Defence` is its `SteleType`.
class StelePanel final : public Panel {
public:
    /// From the top left cell to the middle of that shape.
    static Vec3 GetCorrectPos(int steletype);
    void SetSteleBoards(SteleType type);

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// For its covers, which call it as they break. It never answers.
    void Brust(Board* arroundRoot, HitCallback complete) override;
    void MissionApply() override;

private:
    std::vector<Board*> m_ListSteleBoard;  ///< The top left one first.
};

}  // namespace game
