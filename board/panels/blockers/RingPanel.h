#pragma once

#include "board/panels/Panel.h"

namespace game {

/// Catches a falling piece of its colour and turns it into a line piece.
class RingPanel final : public Panel {
public:
    ColorType m_Color = ColorType::None;

    void SetColorSprite(int def);

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Pulls in the piece of `arroundRoot`, if given. The caller takes the ring off the board's list.
    void Brust(Board* arroundRoot, HitCallback complete) override;

private:
    Routine Co_Catch(Board* feeder);
};

}  // namespace game
