/*
 * Dresses a picture and its shadow in one sprite, then copies the picture's place, scale and
 * rotation to the shadow on each late update.
 */
#include "screens/hud/MissionItem.h"

#include "engine/ui/Image.h"
#include "screens/widgets/AtlasManager.h"

namespace game {

REGISTER_COMPONENT(MissionItem);

void MissionItem::OnCreate() {
    m_image = &node().Child<Image>("picture");
    m_shadow = &node().Child<Image>("shadow");
    m_shadow->color = kBlack.WithAlpha(m_alpha);
}

void MissionItem::OnDisable() {
    // Tweens still running on the picture end here, so they cannot move it when the icon is used
    // again.
    tween::Kill(Picture());
}

Node& MissionItem::Picture() const {
    return m_image->node();
}

Image& MissionItem::SetSprite(std::string_view spriteName) {
    const Sprite* sprite = AtlasManager::Instance()->GetSprite(spriteName);
    for (Image* image : {m_image, m_shadow}) {
        image->sprite = sprite;
        image->SetNativeSize();
        image->node().scale = Vec2(1);
        image->node().rotation = 0;
    }
    return *m_image;
}

void MissionItem::LateUpdate() {
    Node& shadow = m_shadow->node();
    shadow.SetWorldPosition(Picture().WorldPosition() - Vec3(0, m_height, 0));
    // The shadow stays a tenth smaller at any scale: a picture at 2 has a shadow at 1.8.
    shadow.scale = Picture().scale * m_size;
    shadow.rotation = Picture().rotation;
}

}  // namespace game
