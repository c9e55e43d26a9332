#pragma once

#include <optional>

#include "core/Prelude.h"
#include "core/tables/TableRows.h"

namespace game {

/// The winged gift that now and then drifts across a stage. Tapping it gives a few coins, and a prize from the
/// reward-box table to a player who watches an advertisement.
class RewardBox final : public Component {
public:
    int Percentage = 7;  ///< Of the stages that get a box.
    int m_StartDelayTiemMin = 30;
    int m_StartDelayTiemMax = 120;
    int m_ExtensionDelayTiem = 3;
    int MaxCount = 1;
    int VisibleTime = 7;  ///< Seconds for each of flying in, hovering and flying out.

    /// At every stage start.
    void ReStart() { Init(); }
    /// Decides whether this stage gets a box, and when.
    void Init();
    void PlayRewardBox(bool isMoveChoose);
    /// Draws by the table's second column of weights if `isMoveChoose`. An empty table gives no prize.
    void ChooseCurrentReward(bool isMoveChoose);
    void OnRewardBoxClick();
    void Close();
    void ResetTime();

protected:
    void OnCreate() override;
    void OnEnable() override { Init(); }
    void Update() override;

private:
    void Hide();

    Node* m_RewardBoxObj = nullptr;
    Node* m_ShaftObj = nullptr;
    ParticleSystem* Shine1 = nullptr;
    ParticleSystem* Shine2 = nullptr;

    int m_StartDelayTiem = 30;
    float m_Time = 0;
    bool isPaly = false;
    int Count = 0;
    std::optional<FreeBox> m_CurrentReward;
    Tween m_Sequence;
};

}  // namespace game
