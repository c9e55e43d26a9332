#pragma once

#include "core/stage/Stage.h"

namespace test {

/// A number of a stage that would end it before its first move, and the words with which every way into the game
/// turns such a stage away. Each applies to a sound stage with at least one goal.
struct BadStageField {
    void (*spoil)(game::Stage&);
    const char* reason;
};

inline constexpr BadStageField kBadStageFields[] = {
    {[](game::Stage& s) { s.limit_Move = -5; }, "limit_Move is 0 or more, not -5"},
    {[](game::Stage& s) { s.missionInfo.front().count = 0; }, "missionInfo[0].count is 1 or more, not 0"},
    {[](game::Stage& s) {
         s.missionInfo.push_back({game::MissionType::OrderN, game::MissionKind::Blue, -3});
         s.isOrderNMission = true;
     },
     "missionInfo[1].count is 1 or more, not -3"},
};

}  // namespace test
