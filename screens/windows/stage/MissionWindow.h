#pragma once

#include <vector>

#include "screens/windows/BackBaseWindow.h"

namespace game {

struct Stage;

/// The briefing that opens every stage: its goals, and an offer of three more moves for watching an advertisement.
/// It closes by itself, and play starts once it has gone.
class MissionWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override;

    void MissioninfoSetting(const Stage& stage);
    void Click_MissionPop();
    void AdView();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine co_Click_MissionPop();
    void AdsRewardResult();
    void Mission_Pop();

    Text* m_title = nullptr;
    Text* m_missionTxt = nullptr;
    Node* m_adObject = nullptr;
    std::vector<Node*> m_mission;
    bool m_isReward = false;
    RoutineHandle m_autoClose;
};

}  // namespace game
