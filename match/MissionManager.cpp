/*
 * Counts a stage's goals down and decides whether it is cleared or failed. Each goal is kept
 * twice: List_MsInfo_PC falls at once and is what the rules read, while List_MsInfo_UI waits for
 * the icon to land, if there is one. MissionApply goes from TakeUnit, which finds the slot, to the
 * animation and from there to ShowChange. A time bomb takes its own path: SetTimeBombOver marks
 * it, CheckMissionFail records it as the reason, and MissionFailAnimation shows the blast before
 * it calls back.
 */
#include "match/MissionManager.h"

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr int kSequenceLength = 6;

constexpr float kWarningTime = 0.5f;
constexpr float kFuseTime = 0.3f;
constexpr float kBlastPower = 0.3f;
constexpr float kAftermathTime = 1;

}  // namespace

REGISTER_COMPONENT(MissionManager);

void MissionManager::OnFirstFrame() {
    // Looked up once here; the methods that show a change use MatchUI unchecked, so they must not
    // run before the first frame.
    Matchmgr = MatchManager::Instance();
    MatchUI = UI_ThreeMatch::Instance();
}

bool MissionManager::IsCredited(MissionType type) const {
    switch (type) {
        case MissionType::OrderN: return m_stage->isOrderNMission;
        case MissionType::OrderS: return m_stage->isOrderSMission;
        case MissionType::Wafer: return m_stage->isWaferMission;
        case MissionType::Food: return m_stage->isFoodMission;
        case MissionType::Bear: return m_stage->isBearMission;
        case MissionType::IceCream: return m_stage->isIceCreamMission;
        case MissionType::Jam: return m_stage->isJamMission;
        case MissionType::Stele: break;
    }
    // Stele goals depend on no flag of the stage and are credited in any case.
    return true;
}

/// Lowers the first open goal of that kind, and gives its slot.
std::optional<int> MissionManager::TakeUnit(MissionKind kind) {
    for (int slot = 0; slot < std::ssize(List_MsInfo_PC); ++slot) {
        MissionInfo& goal = List_MsInfo_PC[slot];
        // Finished goals are passed over, so with two goals of one kind, at 0 and 5, the second
        // falls to 4.
        if (goal.kind != kind || goal.count <= 0) continue;
        --goal.count;
        return slot;
    }
    return std::nullopt;
}

int MissionManager::NextSequence(int slot) {
    // Gives the old value and stores the next one: 4 leaves 5 behind, and 5 wraps round to 0.
    return std::exchange(oder_speed[slot], (oder_speed[slot] + 1) % kSequenceLength);
}

void MissionManager::ShowChange(int slot, int change) {
    List_MsInfo_UI[slot].count += change;
    MatchUI->MissionUpdate(slot, List_MsInfo_UI[slot]);
}

void MissionManager::MissionApply(Node& target, MissionType type, MissionKind kind) {
    const std::optional<int> slot = IsCredited(type) ? TakeUnit(kind) : std::nullopt;
    if (!slot) return;
    if (type == MissionType::Jam) return ShowChange(*slot, -1);

    // Runs after this method has returned, so the slot is captured by value.
    const Action onLanding = [this, slot] { ShowChange(*slot, -1); };
    const bool pulses = type == MissionType::Food;
    StartRoutine(MatchUI->GetMissionItemAnim(target, *slot, kind, NextSequence(*slot), pulses, onLanding));
}

void MissionManager::MissionApply_Stele(Node& target, MissionType /*type*/, MissionKind kind, int steletype) {
    const std::optional<int> slot = TakeUnit(kind);
    if (!slot) return;
    const Action onLanding = [this, slot] { ShowChange(*slot, -1); };
    StartRoutine(
        MatchUI->GetMissionItemAnim_Stele(target, *slot, kind, NextSequence(*slot), true, steletype, onLanding));
}

void MissionManager::MissionPlusCount(MissionType type, MissionKind kind, int cnt) {
    // Unlike TakeUnit, this takes the first goal of the kind even when it stands at 0, so a
    // finished goal can open again.
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    if (!IsCredited(type) || goal == List_MsInfo_PC.end()) return;
    goal->count += cnt;
    ShowChange(static_cast<int>(goal - List_MsInfo_PC.begin()), cnt);
}

int MissionManager::GetMissionLeftCnt(MissionType /*type*/, MissionKind kind) const {
    const auto goal = std::ranges::find(List_MsInfo_PC, kind, &MissionInfo::kind);
    return goal == List_MsInfo_PC.end() ? 0 : goal->count;
}

bool MissionManager::CheckMissionClear() const {
    // Reads the counts that fall at once, so it can be true with icons still in flight. A stage
    // without goals counts as cleared.
    return std::ranges::all_of(List_MsInfo_PC, [](const MissionInfo& goal) { return goal.count <= 0; });
}

bool MissionManager::CheckMissionFail() {
    // An expired bomb fails the stage whatever moves are left, and stays the recorded reason when
    // the moves are at 0 too.
    if (!IsTimeBombOver && m_stage->limit_Move > 0) return false;
    m_FailType = IsTimeBombOver ? FailType::TimeBombOver : FailType::Limit_Move;
    return true;
}

void MissionManager::SetTimeBombOver(Item& bomb) {
    IsTimeBombOver = true;
    TimeBombOver = bomb;
    m_timeBombPosition = bomb.node().WorldPosition();
}

void MissionManager::MissionFailAnimation(Action complete) {
    // A bomb that a later step has taken off the board since it ran out leaves nothing to show: the stage fails at
    // once.
    if (IsTimeBombOver && TimeBombOver.Live()) {
        StartRoutine(Co_TimeBombExplosion(std::move(complete)));
    } else {
        CallOnce(complete);
    }
}

Routine MissionManager::Co_TimeBombExplosion(Action complete) {
    EffectManager& effects = *EffectManager::Instance();
    if (const Item* bomb = TimeBombOver.Live()) {
        m_timeBombPosition = bomb->node().WorldPosition();  // A belt may have carried it on.
        effects.SignEffect(bomb->m_SpriteRender, kWarningTime, 1);
    }
    co_await Seconds(kFuseTime);

    // Uses the stored place and not the bomb, which may be gone after the wait.
    effects.SmokeEffect(m_timeBombPosition);
    effects.BigBrustEffect(m_timeBombPosition);
    AbilityManager::Instance()->Shake(kBlastPower);
    SoundManager::Instance()->PlayEffect("timebomb_explode");
    co_await Seconds(kAftermathTime);
    // Comes 0.3 + 1 = 1.3 seconds after the routine starts.
    CallOnce(complete);
}

}  // namespace game
