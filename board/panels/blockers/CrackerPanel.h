#pragma once

#include "board/panels/Panel.h"

namespace game {

/// A coloured block that one hit breaks: a direct one, or the burst of a neighbour of its colour.
class CrackerPanel final : public Panel {
public:
    ColorType GetColor() const { return m_Color; }
    void SetColorSprite(int def);

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    void Brust(Board* arroundRoot, HitCallback complete) override;
    void MissionApply() override;

private:
    ColorType m_Color = ColorType::None;
};

}  // namespace game
