/*
 * Handles the booster buttons from tap to strike. A tap selects a booster, dims the display and
 * puts the match into the CashItemUse touch state. CashItemUse then takes the chosen cell, starts
 * the scene and spends one item without waiting for it. The scene plays, waits for a step that
 * allows a strike, and starts the ability. SelectCashItem is the state these steps share, and
 * OnClickItemBlock clears it together with the dimming, whether the booster was used or dropped.
 */
#include <fmt/format.h>

#include "abilities/AbilityManager.h"
#include "board/pieces/objective/JellyMon.h"
#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/stage/ItemBuyWindow.h"

namespace game {
namespace {

constexpr int kNoBooster = static_cast<int>(CashItem::None);
constexpr std::array<std::string_view, UI_ThreeMatch::kBoosterCount> kButtonNames{"C_Item1", "C_Item2", "C_Item3"};

void Bounce(Node& node) {
    constexpr float kSize = 1.3f, kSwell = 0.3f, kSettle = 0.2f;
    Sequence(node)
        .Append(tween::Scale(node, kSize, kSwell).SetEase(Ease::OutBack))
        .Append(tween::Scale(node, 1.f, kSettle).SetEase(Ease::InBack));
}

void BringToFront(Node& node) {
    node.SetSiblingIndex(node.Parent()->ChildCount() - 1);
}

}  // namespace

void UI_ThreeMatch::BindBoosters() {
    const auto listenTo = [this](Node& button) {
        // The captured reference refers to the node itself and not to the parameter, so the
        // handler works after listenTo has returned, as long as the node lives.
        button.Require<Button>().clicked.Subscribe(this, [this, &button] { ButtonClick(button); });
    };
    listenTo(node().Child("Pause"));
    for (int i = 0; i < kBoosterCount; ++i) {
        Node& button = node().Child(kButtonNames[i]);
        m_cashItem[i] = &button;
        m_cashItemImgs[i] = &button.Child("picture");
        m_cashItemCovers[i] = &button.Child("cover");
        m_cashItemPlus[i] = &button.Child("plus");
        m_cashItemLabels[i] = &button.Child<Text>("count");
        listenTo(button);
    }

    m_Block = &node().Child("block");
    m_jellyMonText = &node().Child("jelly_mon_hint");
    for (Button* bar : m_Block->GetAllInChildren<Button>())
        bar->clicked.Subscribe(this, [this] { OnClickItemBlock(); });
}

void UI_ThreeMatch::CashItemInit() {
    const GameAsset& asset = GameManager::Instance()->m_GameData->gameAsset;
    for (int i = 0; i < kBoosterCount; ++i) {
        m_cashItemCovers[i]->SetActive(asset.CashItemCover[i]);
        m_cashItemImgs[i]->SetActive(!asset.CashItemCover[i]);
    }
}

void UI_ThreeMatch::TutorialCashItemInit(int index) {
    // Unlocks the booster on the display only; gameAsset is untouched, and the next CashItemInit
    // sets the cover from it again.
    m_cashItemCovers.at(index)->SetActive(false);
    m_cashItemImgs.at(index)->SetActive(true);
    CashItemUpdate(index);
}

void UI_ThreeMatch::CashItemUpdate(int index) {
    // The cover doubles as the record of the lock. A locked booster shows neither count nor plus,
    // an unlocked one with 3 left shows the count, and one with 0 shows the plus.
    const bool unlocked = !m_cashItemCovers.at(index)->IsActive();
    const int count = PlayerAssetManager::Instance()->GetItemCount(index);
    Text& label = *m_cashItemLabels[index];
    label.node().Parent()->SetActive(unlocked && count > 0);
    m_cashItemPlus[index]->SetActive(unlocked && count <= 0);
    if (!unlocked) return;

    // The plus bounces on every call, but a count only when its text changes: going from 3 to 2
    // bounces, and a second update at 2 does not.
    if (count <= 0) {
        Bounce(*m_cashItemPlus[index]);
    } else if (label.GetText() != std::to_string(count)) {
        label.SetText(std::to_string(count));
        Bounce(label.node());
    }
}

void UI_ThreeMatch::ButtonClick(const Node& button) {
    const MatchManager& match = *MatchManager::Instance();
    if (button.name == "Pause") {
        const bool idle = match.m_StepType == StepType::Wait && !match.isSwitching;
        if (idle) WindowManager::Instance()->Open(WindowIds::pause_window);
        return;
    }
    // "C_Item2" gives 1. A name that is not in the list gives the end position, 3, which the check
    // below ignores.
    const int booster = static_cast<int>(std::ranges::find(kButtonNames, button.name) - kButtonNames.begin());
    // Tapping the selected booster again passes kNoBooster, which drops the selection.
    if (booster < kBoosterCount) CashItemSelect(booster == SelectCashItem ? kNoBooster : booster);
}

void UI_ThreeMatch::CashItemSelect(int c_item) {
    MatchManager& match = *MatchManager::Instance();
    if (match.m_StepType != StepType::Wait || c_item == SelectCashItem) return;

    if (c_item == kNoBooster) {
        OnClickItemBlock();
    } else if (PlayerAssetManager::Instance()->GetItemCount(c_item) <= 0) {
        // With none left, the shop opens on this booster and the current selection stays as it
        // was.
        if (auto* shop = WindowManager::Instance()->Open<ItemBuyWindow>(WindowIds::item_buy_window))
            shop->SetItem(c_item);
    } else {
        SelectCashItem = c_item;
        ShowBlock(true, c_item);
        match.SetTouchState(TouchState::CashItemUse);
    }
}

void UI_ThreeMatch::ShowBlock(bool show, int spared) {
    // The order matters: the block goes in front of everything beside it, and then the spared
    // button in front of the block, so that it stays bright and can be tapped to cancel.
    BringToFront(*m_Block);
    if (spared != kNoBooster) BringToFront(*m_cashItem[spared]);
    for (int i = 0; i < kBoosterCount; ++i) m_cashItem[i]->Child("chosen").SetActive(i == spared);
    m_Block->SetActive(show);
    m_jellyMonText->SetActive(false);
}

void UI_ThreeMatch::OnClickItemBlock() {
    ShowBlock(false);
    *JellyMon::m_BrustJellyMon = nullptr;
    SelectCashItem = kNoBooster;
    MatchManager::Instance()->SetTouchState(TouchState::Switching);
}

void UI_ThreeMatch::JellyMon_Select(bool var) {
    ShowBlock(var);
    m_jellyMonText->SetActive(var);
}

void UI_ThreeMatch::CashItemUse(Board* board) {
    // An empty cell counts as having no color. Lightning needs one, so it is refused there and
    // stays selected for another try.
    const ColorType color = board->m_item ? board->m_item->m_Color : ColorType::None;
    const auto booster = static_cast<CashItem>(SelectCashItem);
    if (booster == CashItem::None || (booster == CashItem::Lightning && color == ColorType::None)) return;

    MatchManager::Instance()->FocusInit();
    MatchManager::Instance()->HintInit();
    // The routine gets its own copy of the booster, because CashItemUseApply resets SelectCashItem
    // while the scene is still playing.
    StartRoutine(C0_CashItemUse(board, booster));
    CashItemUseApply();
}

void UI_ThreeMatch::CashItemUseApply() {
    // The item is taken first, since OnClickItemBlock clears the index that says which one to
    // take.
    PlayerAssetManager::Instance()->SubItem(SelectCashItem, 1);
    OnClickItemBlock();
}

Routine UI_ThreeMatch::C0_CashItemUse(Board* board, CashItem c_item) {
    AbilityManager& abilities = *AbilityManager::Instance();
    switch (c_item) {
        case CashItem::Hammer: co_await Co_BoosterScene(PF_Cash_Hammer, board, abilities.Hammer(board)); break;
        case CashItem::Bomb: co_await Co_BoosterScene(PF_Cash_Bomb, board, abilities.CrossBomb(board)); break;
        case CashItem::Lightning:
            co_await Co_BoosterScene(PF_Cash_Thunder, board, abilities.ColorThunder(board));
            break;
        case CashItem::None: co_return;
    }
    // Counted once the scene has ended and the ability has been started; the ability itself may
    // still be running.
    ++m_cashUseCnt[static_cast<int>(c_item)];
}

Routine UI_ThreeMatch::Co_BoosterScene(const Template* source, Board* board, Routine ability) {
    Node& scene = Spawn(source);
    scene.SetWorldPosition(Project(board->node().WorldPosition(), Layer::World, Layer::Interface));
    Animator& animator = scene.Require<Animator>();
    while (animator.IsPlaying()) co_await NextFrame();
    // The board is the player's again as soon as the booster is chosen, so a move may have set it going meanwhile.
    co_await Until(IsReadyForStrike);

    // The ability is handed over to the AbilityManager and not awaited, so it runs as that
    // object's routine and not as part of this display's.
    AbilityManager::Instance()->StartRoutine(std::move(ability));
    ObjectPool::Instance()->Restore(scene);
}

/// The once-per-move steps, the shuffle and the failing time bomb count their own animations, and the cascade that a
/// strike starts would cut them short; the other steps do no work of their own over time.
bool UI_ThreeMatch::IsReadyForStrike() {
    switch (MatchManager::Instance()->m_StepType) {
        case StepType::Wait:
        case StepType::Matching:
        case StepType::Clear:
        case StepType::Fail: return true;
        default: return false;
    }
}

}  // namespace game
