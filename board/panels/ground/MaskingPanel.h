#pragma once

#include "board/panels/InertPanel.h"

namespace game {

class UIMask;

/// Base of the panels whose cell pieces only pass through or come out of. Its child "mask", if it has one, hides them
/// while they are inside.
class MaskingPanel : public InertPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;

protected:
    void OnCreate() override;

private:
    UIMask* m_Mask = nullptr;
};

}  // namespace game
