#pragma once

#include "board/panels/Panel.h"

namespace game {

/// A quarter of a cake of two by two cells. Each hit eats a slice, and the eighth sets off a blast across the board.
/// The top left quarter draws the whole cake and counts its hits. An eaten quarter has a `Defence` of -1.
class CakePanel final : public Panel {
public:
    static inline PerScene<bool> CakePanelAbility;  ///< A cake's blast is running: cakes ignore bursts next to them.

    Handle<CakePanel> CakePanel_A;  ///< The top left quarter.

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Brust(Board* arroundRoot, HitCallback complete) override;
    /// Counts a hit on the whole cake; true once there have been enough.
    bool CakeBrustCount();

protected:
    void OnCreate() override;

private:
    static inline PerScene<int> m_AniCount;  ///< The next free track: each slice keeps one, so that it stays eaten.

    void EatSlice();

    SkeletonAnimation* m_animation = nullptr;
    int CakeBrustCnt = 0;
    int brustCount = 0;  ///< Of this quarter.
};

}  // namespace game
