/*
 * Checks when the flying reward box appears, what opening it pays and how it moves. The tests take
 * chance out of its settings before a stage begins, then press the real buttons and compare the
 * saved data before and after.
 */
#include "core/RewardBox.h"

#include "core/tables/TableDataManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class RewardBoxTest : public GameTest {
protected:
    void PlayWithLuck(int stage) {
        Boot();
        RewardBox& box = *engine().SceneRoot().GetInChildren<RewardBox>();
        box.Percentage = 100;
        // A chance of 100 and equal bounds for the delay make the arrival certain and fix its
        // time, well within the wait below.
        box.m_StartDelayTiemMin = box.m_StartDelayTiemMax = 2;
        Play("R R : R; : : : :", stage);
        Wait(10);
    }
};

TEST_F(RewardBoxTest, NeverComesBeforeItsFirstStage) {
    PlayWithLuck(22);
    EXPECT_THAT(PressableButtons(), Not(Contains("reward_box")));
}

TEST_F(RewardBoxTest, ComesOnceAndPaysAFewCoinsEvenFromARowThatNamesNoBooster) {
    Boot();
    // The number in the kind is too large for a 32-bit int, so the row yields no booster and the
    // reward falls back to coins.
    TableDataManager::Instance()->m_FreeBoxlist = {{.type = 1, .kind = "tool_99999999999", .reward = 1, .rate1 = 1}};
    PlayWithLuck(23);
    const GameAsset before = Saved().gameAsset;
    Press("reward_box");
    Settle();
    ASSERT_THAT(OpenWindowNames(), ElementsAre("ad_reward_window"));
    // Going back must not close the window, or the reward would be lost.
    Back();
    Wait(1);
    ASSERT_THAT(OpenWindowNames(), ElementsAre("ad_reward_window"));
    Press("open");
    Wait(3);
    Press("collect");
    Wait(3);
    EXPECT_THAT(OpenWindowNames(), ElementsAre());
    EXPECT_THAT(Saved().gameAsset.MyGold - before.MyGold, testing::AllOf(testing::Ge(1), testing::Le(5)));
    EXPECT_EQ(Saved().gameAsset.MyItemCnt, before.MyItemCnt);
    EXPECT_THAT(PressableButtons(), Not(Contains("reward_box")));
}

TEST_F(RewardBoxTest, FliesOutAsItFlewIn) {
    Boot();
    RewardBox& box = *engine().SceneRoot().GetInChildren<RewardBox>();
    Play("R R : R; : : : :", 23);
    box.VisibleTime = 2;
    const Node& carrier = box.node().Child("carrier");
    box.PlayRewardBox(false);
    const float start = carrier.position.x;
    // The samples fall at 1, 3 and 5 seconds: midway through the flight in, during the 2 seconds
    // of hovering, and midway through the flight out.
    Wait(1);
    const float halfwayIn = carrier.position.x;
    Wait(2);
    const float middle = carrier.position.x;  // Hovering.
    Wait(2);
    const float halfwayOut = carrier.position.x;
    // Half of each leg's time takes the box the same share of that leg's way.
    EXPECT_NEAR((start - halfwayIn) / (start - middle), (middle - halfwayOut) / (middle + start), 0.01f);
}

}  // namespace
}  // namespace game
