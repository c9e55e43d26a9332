#pragma once

#include "board/pieces/CountedItem.h"
#include "board/pieces/objective/SkinnedItem.h"

namespace game {

/// Matches like a plain piece, but takes another colour after every move. The second half of its sprite list shows it
/// in the middle of that change.
class ChameleonItem final : public CountedItem<ChameleonItem, SkinnedItem> {
public:
    void Brust(Action complete) override;
    void SetColor(ColorType color) override;
    void SetSpriteRenderColor(Color color) override;
    void OnClickAnimation() override { PlayIdle(); }
    Item* CreateShadow() override;

    void PlayIdle();
    void PlayChange1();
    void PlayChange2();

protected:
    void OnCreate() override;

private:
    ParticleSystem* Light = nullptr;
};

}  // namespace game
