/*
 * Checks how the goals of a stage are worked out from its board and how they are counted down. Lay
 * hands the sketch to the game, and MissionManager keeps two lists: List_MsInfo_PC takes a credit
 * at once, List_MsInfo_UI once the icons have landed. Text turns either list into a line that can
 * be compared.
 */
#include <fmt/core.h>

#include "board/pieces/objective/TimeBombItem.h"
#include "engine/base/EnumNames.h"
#include "tests/board/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class GoalTest : public BoardTest {
protected:
    static MissionManager& Goals() { return *MissionManager::Instance(); }

    static std::string Text(const std::vector<MissionInfo>& goals) {
        std::string text;
        for (const MissionInfo& goal : goals) text += fmt::format("{} {};", EnumName(goal.kind), goal.count);
        return text;
    }
};

TEST_F(GoalTest, CountsFollowFromTheBoard) {
    // A kind that the board holds is counted from the board: bread3 and bread2 make 5, whatever
    // number the stage gives. The stele gets a goal without being asked for, and in the last case
    // it takes one of four places, so Purple is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"goal Bread 1; bread3 bread2; stele2x2+cover cover; cover cover", "Stele 1;Bread 5;"},
        {"goal Wafer; goal IceCage; goal Cracker; goal Red 7; wafer2 wafer+ice3 crackerG",
         "Wafer 3;IceCage 3;Cracker 1;Red 7;"},
        {"goal TimeBomb; goal IceCream; timebomb+R timebomb+Y cream2", "TimeBomb 2;IceCream 2;"},
        {"goal Jam; jam G bread fixed magic", "Jam 6;"},  // Four of them are the island's.
        {"goal Red 1; goal Green 2; goal Blue 3; goal Purple 4; stele2x1+cover cover", "Stele 1;Red 1;Green 2;Blue 3;"},
    };
    for (const auto& [stage, goals] : cases) {
        Lay(stage);
        EXPECT_EQ(Text(Goals().List_MsInfo_PC), goals);
    }
}

TEST_F(GoalTest, CreditsSpillIntoTheNextGoalOfTheKindAndShowWhenTheirIconsLand) {
    Lay("goal Red 2; goal Red 5; spawn default -; RRBR");
    Swap(3, 0, 2, 0);
    WaitUntil([] { return GoalLeft(MissionKind::Red) == 0; }, "the credit");
    EXPECT_EQ(Text(Goals().List_MsInfo_PC), "Red 0;Red 4;");
    EXPECT_EQ(Text(Goals().List_MsInfo_UI), "Red 2;Red 5;");
    Wait(3);
    EXPECT_EQ(Text(Goals().List_MsInfo_UI), "Red 0;Red 4;");
}

TEST_F(GoalTest, AMatchSpreadsTheJamThatItTouches) {
    Lay("goal Jam; spawn default -; R+jam R B R");
    const int before = GoalLeft(MissionKind::Jam);
    // The first cell has its jam already, so the row of three spreads it to two more; the cell
    // that the red piece left stays clear.
    Move(3, 0, 2, 0);
    EXPECT_EQ(GoalLeft(MissionKind::Jam), before - 2);
    EXPECT_FALSE(Cell(3, 0).IsJamBoard);
}

TEST_F(GoalTest, FiveMovesLeftIsAWarningExceptOnAnEndlessStage) {
    for (const int stage : {1, 0}) {
        Play("moves 6; spawn default -; RRBR#YYGY", stage);
        Move(3, 0, 2, 0);
        Wait(1);
        EXPECT_EQ(MovesLeft(), stage == 0 ? 6 : 5);
        EXPECT_EQ(std::ranges::count(TakeSounds(), "5move_reminder"), stage);
    }
}

TEST_F(GoalTest, AContinueWindsTheTimeBombsBack) {
    // Type 0 adds five moves and raises a bomb to at least 5, so 2 becomes 5 and 9 stays. Type 3
    // adds five to each bomb and raises the moves to at least 5. Type 6 changes nothing.
    const struct {
        int type, moves, movesAfter, nearAfter, farAfter;
    } cases[] = {{0, 1, 6, 5, 9}, {3, 7, 7, 7, 14}, {3, 2, 5, 7, 14}, {6, 2, 2, 2, 9}};
    for (const auto& c : cases) {
        Lay(fmt::format("moves {}; timebomb+R timebomb+Y", c.moves));
        auto& near = dynamic_cast<TimeBombItem&>(*Cell(0, 0).m_item);
        auto& far = dynamic_cast<TimeBombItem&>(*Cell(1, 0).m_item);
        near.SetTimeBombCnt(2);
        far.SetTimeBombCnt(9);
        Goals().ContinueBonus(c.type);
        Settle();
        EXPECT_THAT((std::array{MovesLeft(), near.TimeBombCnt(), far.TimeBombCnt()}),
                    ElementsAre(c.movesAfter, c.nearAfter, c.farAfter));
    }
}

TEST_F(GoalTest, FoodComesInWavesAndOnlyAsMuchAsTheGoalsNeed) {
    Lay("goal Parfait 3; spawn food 01234; set food_MaxExist 9 food_Interval 3 food_SpawnCnt 1; food4 G B P O Y");
    EXPECT_FALSE(Goals().CreatFoodItem(&Cell(1, 0), true));
    std::vector<int> fedAt;
    // Twelve moves have room for four waves, but one of the three food pieces is on the board
    // already, so two are made, on moves 3 and 6.
    for (int move = 1; move <= 12; ++move) {
        Goals().MissionInterval();
        EXPECT_FALSE(Goals().CreatFoodItem(&Cell(5, 0), true)) << "off the spawn line";
        while (Goals().CreatFoodItem(&Cell(1 + static_cast<int>(fedAt.size()), 0), true)) fedAt.push_back(move);
    }
    EXPECT_THAT(fedAt, ElementsAre(3, 6));
    EXPECT_EQ(Piece(2, 0), "food4");
}

}  // namespace
}  // namespace game
