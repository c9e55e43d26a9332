/*
 * Counts hits as visible jewels and, once the tree is full, trades them for gift pieces. An
 * accepted hit runs as one coroutine: GrowJewel fills a place, and on a full tree
 * TurnJewelsIntoGifts makes the pieces and empties the tree before Co_Throw sends them to their
 * cells. IsProcess spans the whole run, so that JewelCnt and the jewel nodes serve one hit at a
 * time.
 */
#include "board/panels/blockers/JewelTreePanel.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "board/pieces/Toss.h"
#include "core/sound/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

REGISTER_COMPONENT(JewelTreePanel);

namespace {

constexpr float kScaleTime = 0.2f;
constexpr float kFadeTime = 0.4f;
constexpr float kPause = 0.3f;
constexpr float kGiftStartScale = 0.2f;

constexpr float kRustlePower = 0.05f;
constexpr float kRustleTime = 0.2f;
constexpr int kShakes = 2;

void SetBusy(Board& cell, bool busy) {
    cell.IsItemBrusting = busy;
    cell.IsDropAnim = busy;
}

}  // namespace

void JewelTreePanel::OnCreate() {
    Panel::OnCreate();
    const Node& jewels = node().Child("jewels");
    for (int k = 0; k < kJewels; ++k) m_ListJewel[k] = &jewels.ChildAt(k).Require<SpriteRenderer>();
}

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    IsProcess = false;
    Init();
}

void JewelTreePanel::Init() {
    JewelCnt = 0;
    for (SpriteRenderer* jewel : m_ListJewel) {
        jewel->color.a = 1;
        jewel->node().SetActive(false);
    }
}

void JewelTreePanel::Brust(Board* /*arroundRoot*/, HitCallback complete) {
    if (IsProcess || MissionManager::Instance()->CheckMissionClear()) {
        complete(false, this);
    } else {
        StartRoutine(Co_Brust(std::move(complete)));
    }
}

Routine JewelTreePanel::Co_Brust(HitCallback complete) {
    IsProcess = true;
    GrowJewel();
    co_await Seconds(kPause);

    // On a full tree the shrinking takes 0.2 s and the pauses around it 0.3 s each, so the gifts
    // take off 0.8 s after the hit.
    if (JewelCnt == kJewels) {
        for (SpriteRenderer* jewel : m_ListJewel) tween::Scale(jewel->node(), 0.f, kScaleTime).SetEase(Ease::OutBack);
        co_await Seconds(kScaleTime);
        const Gifts gifts = TurnJewelsIntoGifts();
        co_await Seconds(kPause);
        co_await Co_Throw(gifts);
    }
    // Cleared before the answer, so that a hit made from inside the callback is not refused.
    IsProcess = false;
    complete(false, this);
}

void JewelTreePanel::GrowJewel() {
    // Starts at a random or the first place and walks on, with wrap-around, to one that is free:
    // from 2, with 2 and 3 taken, it goes to 0. At least one place must be free, or the search
    // would not end.
    int k = m_RandJewel ? Random::Looks().Range(0, kJewels) : 0;
    while (m_ListJewel[k]->node().IsActive()) k = (k + 1) % kJewels;

    SpriteRenderer& jewel = *m_ListJewel[k];
    jewel.node().SetActive(true);
    jewel.node().scale = Vec2(0);
    jewel.color.a = 0;
    tween::Scale(jewel.node(), 1.f, kScaleTime).SetEase(Ease::OutBounce);
    tween::Fade(jewel, 1, kFadeTime);
    Shake(kRustlePower, kRustleTime, kShakes);
    SoundManager::Instance()->PlayEffect("cre_candy2");
    ++JewelCnt;
}

JewelTreePanel::Gifts JewelTreePanel::TurnJewelsIntoGifts() {
    const Stage& stage = *m_Board->m_stage;
    Gifts gifts;
    for (int k = 0; k < kJewels; ++k) {
        Item* gift = m_Board->CreateItem(stage.JewelTreeItem[k], stage.JewelTreeItemColor[k]);
        // A gift that could not be made is left out, so there may be fewer gifts than jewels.
        if (!gift) continue;
        gift->node().SetWorldPosition(m_ListJewel[k]->node().WorldPosition() + kTossLift);
        gift->node().scale = Vec2(kGiftStartScale);
        tween::Scale(gift->node(), 1.f, kScaleTime).SetEase(Ease::InBack);
        EffectManager::Instance()->ItemChangeEffect(gift->node().WorldPosition());
        gifts.emplace_back(gift);
    }
    SoundManager::Instance()->PlayEffect("tm");
    // Without this JewelCnt would stay full, and the next hit would find no free place.
    Init();
    return gifts;
}

Routine JewelTreePanel::Co_Throw(Gifts gifts) {
    const BoardList targets = MatchManager::Instance()->GetNormalItemBoards(static_cast<int>(gifts.size()));
    SoundManager::Instance()->PlayEffect("blockchange");
    Tween lastFlight;
    // Gift k belongs to target k. With fewer targets than gifts, the rest do not fly, but are
    // still destroyed at the end.
    for (std::size_t k = 0; k < targets.size(); ++k) {
        SetBusy(*targets[k], true);
        lastFlight = Toss(*gifts[k], {.target = targets[k]->GetBoardPos() + kTossLift});
    }
    co_await Finished(lastFlight);

    for (std::size_t k = 0; k < targets.size(); ++k) {
        Board& cell = *targets[k];
        // The flying piece is only for show; the cell makes its own of the same type and colour.
        cell.GenItem(gifts[k]->m_ItemType, gifts[k]->m_Color, false, false, true);
        EffectManager::Instance()->ItemChangeEffect(cell.GetBoardPos());
        SetBusy(cell, false);
        cell.IsMatchingCheck = true;
    }
    SoundManager::Instance()->PlayEffect("tm");
    for (const Handle<Item>& gift : gifts) gift->Destroy();
}

}  // namespace game
