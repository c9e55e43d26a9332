#pragma once

#include "board/panels/Panel.h"

namespace game {

class UIMask;

/// Base of a warp's two mouths. Each sits on a cell's edge, and its mask covers the cell beyond: it hides the piece
/// that is passing through, but not the one that rests there.
class WarpPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Brust(Board* /*arroundRoot*/, HitCallback complete) override { complete(true, this); }
    /// Sparkles, unless it still does.
    void PlayEffect() override;

protected:
    /// `maskDepth` is the depth of the mask's node within the cell.
    explicit WarpPanel(float maskDepth) : m_maskDepth(maskDepth) {}

    void OnCreate() override;

private:
    float m_maskDepth;
    ParticleSystem* Particle = nullptr;
    UIMask* m_mask = nullptr;
};

}  // namespace game
