#pragma once

#include "screens/widgets/frames/UI2DSpriteAnimation.h"

namespace game {

/// A flip book whose frames also go to the `Mask` on its node.
class UI2DSpriteAnimationWithMask final : public UI2DSpriteAnimation {
public:
    void Pause() override;
    void UpdateSpriteMask() { SetMaskSprite(CurrentFrame()); }
    void ResetSpriteMask() { SetMaskSprite(nullptr); }

protected:
    void UpdateSprite() override;

private:
    void SetMaskSprite(const Sprite* sprite);
};

}  // namespace game
