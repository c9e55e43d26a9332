#include "screens/hud/TopBannerClearance.h"

#include "core/GameManager.h"
#include "services/ads/AdManager.h"

namespace game {

REGISTER_COMPONENT(TopBannerClearance);

void TopBannerClearance::OnEnable() {
    node().position.y = -Clearance();
}

void TopBannerClearance::Update() {
    constexpr float kSpeed = 500;
    node().position = MoveTowards(node().position, {0, -Clearance(), 0}, kSpeed * Time::kStep);
}

// A banner's height is given as if every screen were as high as the reference one.
float TopBannerClearance::Clearance() const {
    constexpr float kReferenceHeight = 1136;
    const float banner = AdManager::Instance()->Banner_Height();
    if (banner <= 0 || GameManager::Instance()->m_GameData->IsAdFree()) return 0;
    return banner / kReferenceHeight * node().Parent()->Bounds().Size().y;
}

}  // namespace game
