/*
 * Draws one stage button from its record and starts the stage when it is clicked. Init compares
 * the stage with the number of cleared stages to choose between locked, current and cleared, then
 * fills in stars and decoration box. StarDisplay replays the earned stars one by one and blocks
 * touch through GameManager's IsTouch, which EndStarDisplay gives back at the end or when the
 * button is disabled.
 */
#include "screens/map/StageItem.h"

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/map/StageItemManager.h"
#include "screens/widgets/AtlasManager.h"
#include "screens/widgets/loops/RotateLoop.h"

namespace game {
namespace {

constexpr float kStarInterval = 0.3f;
constexpr float kStarDropScale = 2.6f;

constexpr Color kClearedInk = Color::Rgb(0x1c6414);
constexpr Color kCurrentInk = Color::Rgb(0x7d1240);
constexpr Color kLockedInk = Color::Rgb(0x524c66);

}  // namespace

REGISTER_COMPONENT(StageItem);

void StageItem::Init(StageData* data) {
    node().SetActive(data != nullptr);
    if (!data) {
        stageData.reset();
        return;
    }
    const int stage = data->stageNum;
    const int cleared = StageItemManager::Instance()->CompleteStage;
    // With 12 stages cleared, 12 shows as cleared, 13 as current and 14 as locked.
    const bool isCurrent = stage == cleared + 1;
    // The caller's record is completed first and then copied, so both hold the same values. On the
    // first frame data may point at this button's own copy, which works as well.
    data->isOpen = stage <= cleared;
    data->startCount = data->isOpen ? data->stageSaveData().m_bestStartCnt : 0;
    stageData = *data;

    m_button->name = "stage_" + std::to_string(stage);
    // The offsets repeat with each map tile: with five in the list, stages 1 and 6 both use the
    // first. The list must not be empty.
    m_button->position = Vec3(m_road[(stage - 1) % std::ssize(m_road)], 0);
    m_Cover->SetActive(!data->isOpen && !isCurrent);
    m_Back->SetActive(data->isOpen);
    m_StarObj->SetActive(data->isOpen);
    m_Select->SetActive(isCurrent);
    m_Effect->SetRunning(isCurrent);
    if (isCurrent) node().SetSiblingIndex(node().Parent()->ChildCount());  // Its pin reaches over the next button.
    m_StageNum->SetText(std::to_string(stage));
    m_StageNum->outlineColor = data->isOpen ? kClearedInk : isCurrent ? kCurrentInk : kLockedInk;
    ShowStars(data->startCount);
    ShowDecorationBox(stage);
}

void StageItem::StarDisplay() {
    if (stageData) StartRoutine(IStarDisplay());
}

void StageItem::OnStageStartButtonClick() {
    GameManager& game = *GameManager::Instance();
    // Cleared stages can be played again; only those beyond the current one are refused.
    if (!stageData || !game.IsTouch || stageData->stageNum > StageItemManager::Instance()->CompleteStage + 1) return;
    const int stage = stageData->stageNum;
    SoundManager::Instance()->PlayEffect("play_click");
    game.SetGameState(GAMESTATE::ThreeMatch);
    game.GameStart(stage);
}

void StageItem::OnCreate() {
    m_button = &node().Child("button");
    m_StarObj = &node().Child("stars");
    m_Stars = m_StarObj->Children();
    m_Cover = &node().Child("locked");
    m_Back = &node().Child("cleared");
    m_Select = &node().Child("current");
    m_StageNum = &node().Child<Text>("number");
    m_StageItem = &node().Child<Image>("box");
    m_Effect = &node().Child<RotateLoop>("halo");
    m_button->Require<Button>().clicked.Subscribe(this, [this] { OnStageStartButtonClick(); });
}

void StageItem::ShowStars(int count) {
    for (int i = 0; i < std::ssize(m_Stars); ++i) {
        Node& slot = *m_Stars[i];
        // A slot with a child stays visible as the empty place and only its child is switched; one
        // without is switched itself. Turning the slot on also undoes the hiding done by
        // IStarDisplay.
        slot.SetActive(true);
        (slot.ChildCount() > 0 ? slot.ChildAt(0) : slot).SetActive(i < count);
    }
}

void StageItem::ShowDecorationBox(int stage) {
    const bool winsDecoration = TableDataManager::Instance()->GetBackgroundObject(stage) != nullptr;
    m_StageItem->node().SetActive(winsDecoration);
    if (!winsDecoration) return;
    // The box changes its picture once its decoration is won: with 20 as the latest, stage 20 gets
    // the second sprite and stage 30 the first.
    m_StageItem->sprite = AtlasManager::Instance()->GetSprite(
        PlayerAssetManager::Instance()->GetBackground() < stage ? "stage_box_01" : "stage_box_02");
}

Routine StageItem::IStarDisplay() {
    // Copied before the first wait, so a later Init cannot change the count halfway through.
    const int endStar = stageData->startCount;
    // Records that this button is the one blocking touch, for EndStarDisplay to check.
    m_showingStars = true;
    GameManager::Instance()->IsTouch = false;
    for (Node* star : m_Stars) star->SetActive(false);

    for (int i = 0; i < std::ssize(m_Stars); ++i) {
        co_await NextFrame();
        if (i < endStar) {
            Node& star = *m_Stars[i];
            star.SetActive(true);
            star.scale = Vec2(kStarDropScale);
            tween::Scale(star, 1, kStarInterval).SetEase(Ease::OutBack);
            if (ParticleSystem* sparks = star.GetInChildren<ParticleSystem>()) sparks->Play();
        }
        SoundManager::Instance()->PlayEffect("star_c");
        co_await Seconds(kStarInterval);
    }
    EndStarDisplay();
}

void StageItem::EndStarDisplay() {
    GameManager* game = GameManager::Instance();
    // Buttons that were not showing stars leave touch as it is, and a second call does nothing.
    // The manager may already be gone when the button is disabled.
    if (std::exchange(m_showingStars, false) && game) game->IsTouch = true;
}

}  // namespace game
