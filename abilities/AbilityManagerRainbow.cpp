/*
 * Runs the rainbow's ability of clearing one colour from the board, along with the lift and shrink
 * that the rainbow pairs use too. Two entry points choose the colour, and one coroutine then lifts
 * the piece, claims the matching cells, sends bolts to them in waves and bursts them together. The
 * claim is `IsItemBrusting` on each cell, held from the search until the hit, so that searches
 * which check it pass over the cell. `SpecialEffect` stays set on the match manager until after
 * the completion call.
 */
#include "abilities/AbilityManager.h"
#include "abilities/Hits.h"
#include "abilities/Shares.h"
#include "abilities/SwappedPair.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "board/pieces/special/RainbowItem.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"

namespace game {
namespace {

constexpr float kLiftDelay = 0.1f;
constexpr float kLiftTime = 0.2f;
constexpr float kLiftScale = 3;
constexpr float kShrinkTime = 0.3f;
constexpr float kVanishBurstAt = 0.2f;

constexpr float kChargeTime = 0.5f;
constexpr int kBoltsPerWave = 2;
constexpr int kMostWaves = 6;
constexpr FloatRange kWaveGap{0.1f, 0.2f};
constexpr float kLastBoltTime = 0.8f;
constexpr float kBoltTimePerWave = 0.2f;  // Earlier bolts last longer, so that all end at about the same moment.
constexpr float kBoltRange = 0.4f;
// Covers the last wave, which is not awaited: a gap of up to 0.2 s and then bolts of 0.8 s.
constexpr float kLastWaveWait = 1;

}  // namespace

void AbilityManager::Ability_Rainbow(Board* board, Action complete) {
    StartRoutine(
        Co_Ability_RainBowColorBrust(board, m_MatchMgr->GetRandomColor(), board->IsJamBoard, std::move(complete)));
}

// Takes the colour from the swapped partner and the jam from the cell where the pair met, whereas
// Ability_Rainbow draws a colour and goes by its own cell.
void AbilityManager::Ability_RainbowNormal(Board* board, Action complete) {
    const SwappedPair pair;
    const SwappedPair::Half& partner = pair.PartnerOf(board);
    // The swap has raised it off the board, and it alone among partners will still be there afterwards.
    if (partner.kind == ItemType::JellyMon) partner.piece->ResetTransform();
    StartRoutine(Co_Ability_RainBowColorBrust(board, partner.color, pair.Centre()->IsJamBoard, std::move(complete)));
}

void AbilityManager::StartRainBowEffect(Item* item) {
    if (!item) return;
    Node& body = item->node();
    // Older tweens go first, or they would fight the scaling and the position that is pinned
    // below.
    tween::Kill(body);
    Lift(*item);
    body.rotation = 0;

    const Handle<Item> lifted(item);
    Sequence(node())
        .AppendInterval(kLiftDelay)
        .Append(tween::Scale(body, kLiftScale, kLiftTime).SetEase(Ease::OutBack))
        .OnUpdate([lifted, place = body.position] {
            if (lifted.Live()) lifted->node().position = place;
        })
        .OnComplete([lifted] {
            if (auto* rainbow = dynamic_cast<RainbowItem*>(lifted.Live())) rainbow->PlayEffect();
        });
}

// Runs its full 0.3 s even for a null item, so the count is lowered and `complete` is called in
// either case. The interval fixes that length, since the shrink is inserted only if there is an
// item.
void AbilityManager::EndRainBowEffect(Item* item, Action complete) {
    const Handle<Item> lifted(item);
    const Sequence shrink(node());
    shrink.AppendInterval(kShrinkTime);
    if (item) shrink.Insert(0, tween::Scale(item->node(), 0, kShrinkTime).SetEase(Ease::InBack));
    shrink.InsertCallback(kVanishBurstAt, [this, lifted] {
        if (lifted.Live()) m_EffectMgr->RainbowBrustEffect(lifted->node().WorldPosition());
    });
    shrink.OnComplete([this, lifted, complete = std::move(complete)] {
        if (auto* rainbow = dynamic_cast<RainbowItem*>(lifted.Live())) rainbow->StopEffect();
        --m_MatchMgr->SpecialEffectBurstCount;
        if (complete) complete();
    });
}

Routine AbilityManager::Co_Ability_RainBowColorBrust(Board* board, ColorType color, bool isJam, Action complete) {
    m_MatchMgr->SpecialEffect = true;
    SoundManager::Instance()->PlayEffect("line_ready");
    StartRainBowEffect(board->m_item);
    co_await Seconds(kChargeTime);

    BoardList cells;
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!ShowsColor(*cell, color) || cell->IsDropAnim || cell->IsItemBrusting) continue;
        cell->IsItemBrusting = true;
        cells.push_back(cell);
    }
    ShuffleList(cells);
    std::vector<Handle<Item>> targets;
    for (const Board* cell : cells) targets.emplace_back(cell->m_item);

    // Seven targets give 3.5, rounded to 4 waves of 1, 1, 1 and 4; thirty are held to 6 waves of
    // 5. No targets still make one empty wave.
    const auto waves = CutIntoShares(targets, kBoltsPerWave, kMostWaves);
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const float gap = kWaveGap.Draw(Random::Rules());
        const std::size_t wavesToCome = waves.size() - 1 - i;
        // With three waves the bolts last 1.2, 1.0 and 0.8 s.
        const float time = kLastBoltTime + kBoltTimePerWave * static_cast<float>(wavesToCome);
        Routine wave = RainBowColorBrustEffect(waves[i], board, i == 0 ? 0 : gap, time);
        // A wave's routine ends once its bolts are launched, so awaiting it spaces the launches
        // without waiting for the bolts to land.
        if (wavesToCome > 0) {
            co_await std::move(wave);
        } else {
            StartRoutine(std::move(wave));
        }
    }
    co_await Seconds(kLastWaveWait);

    // A claimed cell is struck whatever stands in it now: the claim was on the cell, and whatever another ability put
    // there meanwhile takes the hit.
    for (Board* cell : cells) {
        // The claim is dropped first, as HitTarget makes one of its own for the burst.
        cell->IsItemBrusting = false;
        HitTarget(*cell);
        if (isJam) cell->JamPanelCreate();
    }
    SoundManager::Instance()->PlayEffect("bomb");
    Shake(kShakePower);
    EndRainBowEffect(board->m_item, nullptr);
    co_await Seconds(kShrinkTime);

    CallOnce(complete);
    m_MatchMgr->SpecialEffect = false;
}

Routine AbilityManager::RainBowColorBrustEffect(std::vector<Handle<Item>> targetItems, Board* startBoard, float delay,
                                                float time) {
    if (!startBoard->m_item) co_return;
    if (delay > 0) co_await Seconds(delay);
    Item* source = startBoard->m_item;
    if (!source) co_return;  // It went during the delay: there is nothing left to launch the bolts from.

    const auto* rainbow = dynamic_cast<RainbowItem*>(source);
    Node& start = rainbow ? *rainbow->m_Effect : source->node();
    for (const Handle<Item>& target : targetItems) {
        if (!target.Live()) continue;
        // The piece may go while the bolt flies, so the callback asks the handle again.
        const Action holdStill = [target] {
            if (target.Live()) tween::Kill(target->node());
        };
        m_EffectMgr->GetRainbowConvertEffect()->SetInfo(start, target->node(), time, kBoltRange,
                                                        EffectOptions::Follow_Object, holdStill);
    }
    SoundManager::Instance()->PlayEffect("lightning");
}

}  // namespace game
