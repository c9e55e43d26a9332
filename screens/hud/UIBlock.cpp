#include "screens/hud/UIBlock.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "match/MatchManager.h"

namespace game {
namespace {

/// Lays a bar against the upper edge of a row of the board: above it when `side` is 1, below it when -1.
void LayAgainstRow(Node& bar, int row, float side) {
    const float fieldY = MatchManager::Instance()->m_gameField->WorldPosition().y;
    const float edgeY = fieldY + MatchDefine::BoardHeight * (0.5f - static_cast<float>(row));
    bar.SetWorldPosition(Project({0, edgeY, 0}, Layer::World, Layer::Interface));
    bar.position = {0, bar.position.y + side * bar.Bounds().Size().y / 2, 0};
}

}  // namespace

REGISTER_COMPONENT(UIBlock);

void UIBlock::OnCreate() {
    Top_spr = &node().Child<Image>("dim_top");
    Bottom_spr = &node().Child<Image>("dim_bottom");
}

void UIBlock::OnEnable() {
    const MatchManager& match = *MatchManager::Instance();
    LayAgainstRow(Top_spr->node(), match.TopEmptyCnt, 1);
    LayAgainstRow(Bottom_spr->node(), MatchDefine::MaxY - match.BottomEmptyCnt, -1);
}

}  // namespace game
