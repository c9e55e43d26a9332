/*
 * Passes each frame on to the node's mask after showing it.
 */
#include "screens/widgets/frames/UI2DSpriteAnimationWithMask.h"

#include "engine/render/Mask.h"

namespace game {

REGISTER_COMPONENT(UI2DSpriteAnimationWithMask);

void UI2DSpriteAnimationWithMask::Pause() {
    UI2DSpriteAnimation::Pause();
    // A run that ends by itself does not come through here, so the mask keeps its last frame.
    ResetSpriteMask();
}

void UI2DSpriteAnimationWithMask::UpdateSprite() {
    UI2DSpriteAnimation::UpdateSprite();
    UpdateSpriteMask();
}

void UI2DSpriteAnimationWithMask::SetMaskSprite(const Sprite* sprite) {
    if (Mask* mask = node().Get<Mask>()) mask->sprite = sprite;
}

}  // namespace game
