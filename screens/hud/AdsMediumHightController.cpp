/*
 * Compares the medium banner's height with the last one seen on each update, and repositions the
 * node only when it differs.
 */
#include "screens/hud/AdsMediumHightController.h"

#include "core/GameManager.h"
#include "services/ads/AdManager.h"

namespace game {

REGISTER_COMPONENT(AdsMediumHightController);

void AdsMediumHightController::Configure(const Props& props) {
    props.Read("heightHalf", heightHalf);
    props.Read("offset", offset);
}

void AdsMediumHightController::OnEnable() {
    if (GameManager::Instance()->m_GameData->IsAdFree()) node().position = Vec3(0);
}

void AdsMediumHightController::Update() {
    constexpr float kScreenBottom = -568;
    const float banner = AdManager::Instance()->Banner_Medium_Height();
    if (std::exchange(defult, banner) == banner) return;

    // Puts the node's lower edge `offset` above the banner: a banner of 100 with heightHalf 60 and
    // offset 10 gives -568 + 170 = -398.
    const float y = kScreenBottom + banner + heightHalf + offset;
    const bool lifted = banner > 0 && y >= kScreenBottom && !GameManager::Instance()->m_GameData->IsAdFree();
    node().position = {0, lifted ? y : 0, 0};
}

}  // namespace game
