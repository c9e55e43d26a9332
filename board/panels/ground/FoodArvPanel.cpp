/*
 * Marks a cell's edge and reacts to collected food, with a frame animation if the template has one
 * and the base's pop otherwise. OnCreate looks the animation up once, and null selects the
 * fallback.
 */
#include "board/panels/ground/FoodArvPanel.h"

#include "board/Board.h"
#include "screens/widgets/frames/UI2DSpriteAnimationEx.h"

namespace game {

REGISTER_COMPONENT(FoodArvPanel);

namespace {

/// Keeps the food in front of the popping mark.
constexpr float kFoodLift = 0.2f;

}  // namespace

void FoodArvPanel::OnCreate() {
    Panel::OnCreate();
    m_SpriteAnim = node().GetInChildren<UI2DSpriteAnimationEx>();
}

void FoodArvPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    if (m_SpriteAnim) m_SpriteAnim->Stop();
}

void FoodArvPanel::PlaySpriteAni(float /*interval*/) {
    if (m_SpriteAnim) {
        // Rewinds first, so that a call during playback starts over.
        m_SpriteAnim->ResetToBeginning();
        m_SpriteAnim->Play([this] { m_SpriteAnim->Stop(); });
        return;
    }
    Panel::PlaySpriteAni(0);
    // A smaller z is nearer to the viewer.
    if (m_Board->m_item) m_Board->m_item->node().position.z -= kFoodLift;
}

}  // namespace game
