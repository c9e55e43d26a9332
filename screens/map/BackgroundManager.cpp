/*
 * Shows the map decorations won so far and stages the arrival of a new one. CheckNoti either
 * refreshes the pictures at once or opens a window whose closing sets isNew and then calls
 * CheckBackground. That flag is used up by the picture of the latest stage, which stays hidden
 * until Co_Arrive has flown a copy to its place.
 */
#include "screens/map/BackgroundManager.h"

#include "core/PlayerAssetManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "screens/widgets/AtlasManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/shop/BackgroundGetWindow.h"

namespace game {
namespace {

constexpr Vec3 kFlightStart{0, -500, 0};
constexpr Vec2 kFlightStartSize{250, 250};
constexpr float kFlightHeight = 2;  // World units.
constexpr float kFlightTime = 1;
constexpr float kBurstLead = 0.5f;
constexpr float kBurstTail = 3;

}  // namespace

REGISTER_COMPONENT(BackgroundManager);

void BackgroundManager::CheckNoti() {
    // Reading the flag also clears it, so a win is announced once.
    if (!std::exchange(*isNoti, false)) {
        isNew = false;
        CheckBackground();
        return;
    }
    auto* window = WindowManager::Instance()->Open<BackgroundGetWindow>(WindowIds::background_get_window);
    const int latest = PlayerAssetManager::Instance()->GetBackground();
    const BackgroundObject* row = TableDataManager::Instance()->GetBackgroundObject(latest);
    if (!window || !row) return;
    window->SetUI(row->icon);
    window->CloseCall = [this] {
        isNew = true;
        CheckBackground();
    };
}

void BackgroundManager::CheckBackground() {
    const int latest = PlayerAssetManager::Instance()->GetBackground();
    for (SpriteGraphic* image : m_objectList) {
        const BackgroundObject* row =
            image->sprite ? TableDataManager::Instance()->GetBackgroundObject(image->sprite->name) : nullptr;
        // With 20 as the latest stage, pictures for stages 10 and 20 count as won and one for 30
        // does not. A picture without a sprite or table row is hidden.
        const bool isWon = row && row->stage <= latest;
        // The order of the tests matters: isNew is used up only by the latest picture, and even if
        // there is no effect, in which case the picture simply appears.
        if (isWon && row->stage == latest && std::exchange(isNew, false) && m_bgEff) {
            m_newImage = image;
            StartRoutine(Co_Arrive(row->icon));
        } else {
            image->node().SetActive(isWon);
        }
    }
}

void BackgroundManager::OnCreate() {
    m_objectList = node().Child("decorations").GetAllInChildren<SpriteGraphic>();
    for (SpriteGraphic* image : m_objectList) image->node().SetActive(false);
    m_bgEff = node().FindChild("arrival");
    // The flyer is looked up only along with the effect, so a test of m_bgEff covers both.
    if (m_bgEff) m_MoveObj = &node().Child<Image>("flyer");
}

void BackgroundManager::OnDisable() {
    if (!m_bgEff) return;
    m_bgEff->SetActive(false);
    m_MoveObj->node().SetActive(false);
    // Stops a flight under way and leaves an empty sequence behind.
    std::exchange(m_moveSequence, {}).Kill();
}

Routine BackgroundManager::Co_Arrive(std::string icon) {
    Node& place = m_newImage->node();
    m_bgEff->SetWorldPosition(place.WorldPosition());

    Node& flyer = m_MoveObj->node();
    m_MoveObj->sprite = AtlasManager::Instance()->GetSprite(icon);
    // An earlier flight leaves the flyer moved and resized, so its whole pose is set again.
    flyer.position = kFlightStart;
    flyer.scale = Vec2(1);
    flyer.rotation = 0;
    flyer.size = kFlightStartSize;
    flyer.SetActive(true);
    m_moveSequence =
        Sequence(flyer)
            .Append(tween::Jump(flyer, place.WorldPosition(), kFlightHeight, 1, kFlightTime).SetEase(Ease::InSine))
            .Join(tween::Resize(flyer, m_newImage->sprite->size, kFlightTime).SetEase(Ease::InSine));
    co_await Finished(m_moveSequence);

    m_bgEff->SetActive(true);
    flyer.SetActive(false);
    // The picture appears half a second into the burst, under its cover, and the burst runs on for
    // 3 s.
    co_await Seconds(kBurstLead);
    place.SetActive(true);
    co_await Seconds(kBurstTail);
    m_bgEff->SetActive(false);
}

}  // namespace game
