#pragma once

#include "board/panels/InertPanel.h"

namespace game {

class UI2DSpriteAnimationEx;

/// The mark on the edge of a cell in which food is collected.
class FoodArvPanel final : public InertPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Plays the template's frames once; without any, pops the mark.
    void PlaySpriteAni(float interval) override;

protected:
    void OnCreate() override;

private:
    UI2DSpriteAnimationEx* m_SpriteAnim = nullptr;
};

}  // namespace game
