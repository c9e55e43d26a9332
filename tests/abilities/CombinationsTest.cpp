/*
 * Joins two neighbouring special pieces on a prepared board and checks what their combined ability
 * does. The board tests share a path: Lay or Play sets up the stage, Swap or Move brings the pair
 * together, RunOut or RunTo advances the frames, and then the recorded hits, sounds, goals and
 * moves are read. HitMap draws the board with one letter per wave, a for the earliest, and Waves
 * lists the frames of those letters, so the two expectations belong together. The last test needs
 * no board and checks how a list is cut into shares.
 */
#include <fmt/format.h>

#include "abilities/Shares.h"
#include "engine/base/EnumNames.h"
#include "tests/abilities/AbilityTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Combinations = AbilityTest;

/// Runs with special pieces colourless and coloured.
class CombinationTable : public AbilityTest, public testing::WithParamInterface<bool> {};

TEST_P(CombinationTable, EveryPairFiresWhicheverPieceIsDragged) {
    using enum MissionKind;
    struct Pair {
        std::string first, second;
        std::string sound;  ///< That neither piece would make alone, where there is one.
        // None adds no goal to the stage, and GoalLeft(None) is then expected to be 0 like a goal
        // that was met.
        MissionKind goal = None;
    };
    const Pair kPairs[] = {
        {"butterfly+R", "butterfly+Y", "swish"},
        {"lineX+R", "butterfly+Y", "swish", Line},
        {"lineY+R", "butterfly+Y", "swish", Line},
        {"cross+R", "butterfly+Y", "swish", Cross},
        {"bomb+R", "butterfly+Y", "swish", Bomb},
        {"lineX+R", "lineX+Y", "line", Line_Line},
        {"lineX+R", "lineY+Y", "line", Line_Line},
        {"lineY+R", "lineY+Y", "line", Line_Line},
        {"cross+R", "lineX+Y", "line", Cross_Line},
        {"cross+R", "lineY+Y", "line", Cross_Line},
        {"cross+R", "cross+Y", "line", Cross_Cross},
        {"bomb+R", "lineX+Y", "crossbomb", Bomb_Line},
        {"bomb+R", "lineY+Y", "crossbomb", Bomb_Line},
        {"bomb+R", "cross+Y", "crossbomb", Bomb_Cross},
        {"bomb+R", "bomb+Y", "bomb", Bomb_Bomb},
        {"rainbow", "butterfly+G", "butterfly_ready", Rainbow},
        {"rainbow", "lineX+G", "lightning", Rainbow_Line},
        {"rainbow", "lineY+G", "lightning", Rainbow_Line},
        {"rainbow", "cross+G", "lightning", Rainbow_Cross},
        {"rainbow", "bomb+G", "lightning", Rainbow_Bomb},
        {"rainbow", "rainbow", "ch_2", Rainbow_Rainbow},
        {"rainbow", "R", "lightning", Rainbow},
        {"rainbow", "bear+R", "lightning", Rainbow},
        {"rainbow", "timebomb+R", "lightning", Rainbow},
        {"rainbow", "mystery+R", "lightning", Rainbow},
        {"rainbow", "chameleon+R", "lightning", Rainbow},
        {"rainbow", "key+R", "lightning", Rainbow},
        {"rainbow", "jellymon+R", "lightning", Rainbow},
        {"ghost", "R", "ghost_sound"},
        {"ghost", "donut", "ghost_sound"},
        {"ghost", "jellymon+R", "ghost_sound"},
        {"ghost", "bomb+R", "ghost_sound", Bomb},
        {"ghost", "rainbow", "line_ready", Rainbow},
        {"ghost", "ghost", "ghost_sound"},
    };
    Boot();
    // Set before Play, so that the pieces of each pair are laid with the flag already in force.
    Match().IsSpecialItemEx = GetParam();
    for (const Pair& pair : kPairs) {
        // The pair lies in columns 3 and 4, so 7 - from is the other column: the drag goes from 3
        // to 4 and then from 4 to 3.
        for (const int from : {3, 4}) {
            SCOPED_TRACE(fmt::format("{} and {}, dragged from column {}", pair.first, pair.second, from));
            const std::string goal = pair.goal == None ? "" : fmt::format("goal {} 1;", EnumName(pair.goal));
            // The pair's own goal asks for exactly one, so it falls to 0 only if the combination
            // is counted. The 999 reds remain open beside it.
            Play("goal Red 999;" + goal + Grid({{{3, 4}, pair.first}, {{4, 4}, pair.second}}, ":"));
            // Taken before the move, because the cells may hold other pieces afterwards. The
            // handles keep asking about the original two.
            const Handle<Item> first = Cell(3, 4).m_item, second = Cell(4, 4).m_item;

            Move(from, 4, 7 - from, 4);
            EXPECT_EQ(MovesLeft(), 19);
            EXPECT_FALSE(first.Live());
            // A jellymon outlives both a rainbow and a ghost; any other partner in the table is
            // used up.
            EXPECT_EQ(second.Live() != nullptr, pair.second.starts_with("jellymon"));
            EXPECT_THAT(TakeSounds(), Contains(pair.sound));
            EXPECT_EQ(GoalLeft(pair.goal), 0);
            ExpectTidyBoard();
        }
    }
}

// testing::Bool() runs the table with false and then true, which the lambda turns into readable
// test names.
INSTANTIATE_TEST_SUITE_P(, CombinationTable, testing::Bool(),
                         [](const auto& run) { return run.param ? "Colourless" : "Coloured"; });

TEST_F(Combinations, TwoLinesClearARowAndAColumnThroughThePartner) {
    Lay({{{3, 4}, "lineX"}, {{4, 4}, "lineX"}});
    Swap(3, 4, 4, 4);
    RunOut();
    // Both pieces are row lines, yet a column is cleared too. The lanes cross at (4, 4), where the
    // drag ended: that cell and its four neighbours are wave a, and each further cell is one wave
    // later, up to d at distance 4.
    EXPECT_THAT(HitMap(), ElementsAre("....d....", "....c....", "....b....", "....a....", "dcbaaabcd", "....a....",
                                      "....b....", "....c....", "....d...."));
    EXPECT_EQ(Waves().front(), 24);
}

TEST_F(Combinations, ACrossAndALineFireEightLanes) {
    Lay({{{4, 3}, "lineY"}, {{4, 4}, "cross"}});
    Swap(4, 3, 4, 4);
    RunOut();
    // Straight lanes advance a cell every 4 frames (24, 28, 32, 36) and diagonal ones every 6 (24,
    // 30, 36, 42). At frame 36 the fourth straight cell and the third diagonal cell coincide,
    // which is why both are marked e and there are six waves rather than eight.
    EXPECT_THAT(HitMap(), ElementsAre("f...e...f", ".e..d..e.", "..c.b.c..", "...aaa...", "edbaaabde", "...aaa...",
                                      "..c.b.c..", ".e..d..e.", "f...e...f"));
    EXPECT_THAT(Waves(), ElementsAre(24, 28, 30, 32, 36, 42));
}

TEST_F(Combinations, ABombAndALineEmptyThreeRowsAndColumnsBeforeAnythingFalls) {
    Lay({{{3, 4}, "bomb"}, {{4, 4}, "lineX"}}, "goal Bomb 5; goal Line 5; goal Bomb_Line 5");
    // Cell (2, 2) touches the cleared block but lies outside rows and columns 3 to 5, so its piece
    // would be among the first to move if falling began too early.
    const Item* corner = Cell(2, 2).m_item;
    Swap(3, 4, 4, 4);
    // The last wave comes at frame 55, so at 71 the lanes are already empty and the pieces above
    // them must still be held.
    RunTo(71);
    EXPECT_EQ(Cell(2, 2).m_item, corner);
    EXPECT_TRUE(std::ranges::none_of(Match().m_ListBoard, &Board::IsDropAnim));
    RunOut();

    EXPECT_THAT(HitMap(), ElementsAre("...hgh...", "...fef...", "...dcd...", "hfdbabdfh", "gecaaaceg", "hfdbabdfh",
                                      "...dcd...", "...fef...", "...hgh..."));
    // The middle lanes hit at 42, 46, 50 and 54, and the lanes beside them follow one frame later
    // at 43, 47, 51 and 55.
    EXPECT_THAT(Waves(), ElementsAre(42, 43, 46, 47, 50, 51, 54, 55));
    // Three rows and three columns are 27 + 27 cells less the 9 they share, which makes 45.
    EXPECT_EQ(Count(ItemType::Normal), 81 - 45);
    EXPECT_EQ(MovesLeft(), 19);
    // The combination counts once for itself and once for each of its two pieces, so all three
    // goals go from 5 to 4.
    for (const MissionKind goal : {MissionKind::Bomb, MissionKind::Line, MissionKind::Bomb_Line}) {
        EXPECT_EQ(GoalLeft(goal), 4);
    }
}

TEST_F(Combinations, ABombAndACrossSweepThreeWideDiagonals) {
    Lay({{{3, 4}, "cross"}, {{4, 4}, "bomb"}});
    Swap(3, 4, 4, 4);
    RunOut();
    EXPECT_THAT(HitMap(), ElementsAre("gf.....fg", "fed...def", ".dcb.bcd.", "..baaab..", "...aaa...", "..baaab..",
                                      ".dcb.bcd.", "fed...def", "gf.....fg"));
    // The middle of each diagonal advances every 6 frames (42, 48, 54, 60) and its two flanks
    // trail it by one (43, 49, 55). The flanks' next step would be 61, but those cells are off the
    // board.
    EXPECT_THAT(Waves(), ElementsAre(42, 43, 48, 49, 54, 55, 60));
}

TEST_F(Combinations, TwoBombsBlastThreeRings) {
    Lay({{{1, 1}, "bomb"}, {{2, 1}, "bomb"}});
    Swap(1, 1, 2, 1);
    RunOut();
    EXPECT_THAT(HitMap(), ElementsAre("baaabc...", "baaabc...", "baaabc...", "bbbbbc...", "cccccc...", ".........",
                                      ".........", ".........", "........."));
    // The rings around (2, 1) are 6 frames apart: the 3 by 3 block at 54, the ring at distance 2
    // at 60 and the one at distance 3 at 66. The board's edge cuts them to columns 0 to 5 and rows
    // 0 to 4.
    EXPECT_THAT(Waves(), ElementsAre(54, 60, 66));
}

TEST_F(Combinations, WideBlastsInACornerReachOnlyTheCellsThatExist) {
    // Centred on (0, 0), the cross keeps a single diagonal, three cells wide, and two bombs keep a
    // 4 by 4 quarter of their 7 by 7 square.
    const std::pair<const char*, std::vector<std::string>> kBlasts[] = {
        {"cross",
         {"xx.......", "xxx......", ".xxx.....", "..xxx....", "...xxx...", "....xxx..", ".....xxx.", "......xxx",
          ".......xx"}},
        {"bomb",
         {"xxxx.....", "xxxx.....", "xxxx.....", "xxxx.....", ".........", ".........", ".........", ".........",
          "........."}},
    };
    for (const auto& [partner, hit] : kBlasts) {
        SCOPED_TRACE(partner);
        Lay({{{0, 0}, partner}, {{1, 0}, "bomb"}});
        Swap(1, 0, 0, 0);
        RunOut();
        std::vector<std::string> reached = HitMap();
        // Only the reach matters here, so all wave letters become x.
        for (std::string& row : reached)
            std::ranges::replace_if(
                row, [](char c) { return c != '.'; }, 'x');
        EXPECT_EQ(reached, hit);
        ExpectTidyBoard();
    }
}

TEST_F(Combinations, TwoRainbowsSweepTheWholeBoardFromACorner) {
    Lay({{{1, 0}, "rainbow"}, {{0, 0}, "rainbow"}});
    Swap(1, 0, 0, 0);
    RunOut();
    for (const Board* cell : Match().m_ListBoard) {
        // The sweep grows in square rings. The corner and its neighbours go together, then each
        // ring follows 6 frames later: (3, 1) is 6 * 2 = 12 frames behind the corner and (8, 8) is
        // 6 * 7 = 42.
        EXPECT_EQ(HitAt(cell->X, cell->Y) - HitAt(0, 0), 6 * std::max({cell->X - 1, cell->Y - 1, 0}));
    }
    EXPECT_EQ(Count(ItemType::Normal), 0);
}

TEST_F(Combinations, AButterflySetsOffWhatItCarriesWhereItLands) {
    const std::pair<const char*, int> kCargoAndCells[] = {{"lineX", 9}, {"lineY", 9}, {"cross", 11}, {"bomb", 13}};
    for (const auto& [cargo, cells] : kCargoAndCells) {
        SCOPED_TRACE(cargo);
        // The red piece at (6, 2) is where the butterfly is expected to land, far enough from row
        // 8 for a row line or a bomb not to reach the pair again.
        Lay({{{0, 8}, cargo}, {{1, 8}, "butterfly"}, {{6, 2}, "R"}});
        Swap(0, 8, 1, 8);
        RunOut();
        EXPECT_EQ(HitAt(1, 8), 42);
        EXPECT_NEAR(HitAt(6, 2), 42 + 96, 1) << "the longest flight takes 1.6 s";
        const bool crossesThePair = cargo == std::string_view("cross");
        // The two extra cells are those of the pair. A bomb at (6, 2) hits nine cells and four
        // tips, so 13 + 2 = 15.
        EXPECT_EQ(HitCount(), cells + 2 + (crossesThePair ? 1 : 0));
    }
}

TEST_F(Combinations, TwoButterfliesBecomeThreeWithATargetEach) {
    Lay({{{0, 8}, "butterfly"}, {{1, 8}, "butterfly"}, {{6, 2}, "R"}, {{3, 0}, "R"}, {{8, 5}, "R"}});
    Swap(0, 8, 1, 8);
    RunOut();
    EXPECT_EQ(GoalLeft(MissionKind::Red), 999 - 3);
    // Two cells for the pair and three for the reds. Two butterflies choosing the same target
    // would leave fewer.
    EXPECT_EQ(HitCount(), 5);
}

TEST_F(Combinations, ARainbowConvertsEveryTargetOfEveryChainBeforeAnyBursts) {
    Cells cells{{{0, 8}, "rainbow"}, {{1, 8}, "lineY+R"}};
    // Steps of two through rows of nine cells give a checkerboard over rows 0 to 7: i = 8 is (8,
    // 0) and i = 10 is (1, 1). That makes 36 reds.
    for (int i = 0; i < 72; i += 2) cells[{i % 9, i / 9}] = "R";
    KeepColors();
    for (int run = 0; run < 4; ++run) {
        Lay(cells, "goal Line 99");
        Swap(0, 8, 1, 8);
        // Stopping at the first hit shows the moment when conversion has to be complete: one burst
        // before that would lower the count below 36 + 1.
        WaitUntil([&] { return HitCount() > 0; }, "the first hit");
        EXPECT_EQ(Count(ItemType::Line_X) + Count(ItemType::Line_Y), 36 + 1);
        EXPECT_GT(Count(ItemType::Line_X), 0);
        // More than 1, since the partner is itself a column line. Both directions have to occur
        // among the converted pieces.
        EXPECT_GT(Count(ItemType::Line_Y), 1);
        RunOut();
        EXPECT_EQ(GoalLeft(MissionKind::Line), 99 - 36) << "the partner does not count";
        ExpectTidyBoard();
    }
}

TEST_F(Combinations, ARainbowWithNothingToConvertFiresItsPartnerWhereTheyMet) {
    KeepColors();
    Lay({{{4, 3}, "lineX+R"}, {{4, 4}, "rainbow"}});
    Swap(4, 3, 4, 4);
    RunOut();
    EXPECT_NEAR(HitAt(3, 4), 24 + 42 + 18, 1);
    // The nine cells of row 4 and the cell (4, 3) from which the line was dragged.
    EXPECT_EQ(HitCount(), 10);
    EXPECT_EQ(HitMap()[4].find('.'), std::string::npos);
    ExpectTidyBoard();
}

TEST_F(Combinations, ALaterSwipeDoesNotChangeThePair) {
    Lay({{{3, 4}, "lineX"}, {{4, 4}, "lineY"}});
    Swap(3, 4, 4, 4);
    // Five frames in, the shared swap pointers are turned to two other pieces, as a second swipe
    // would do. The running ability must hold on to its own pair.
    RunTo(5);
    *Item::Swap_A = Cell(0, 0).m_item;
    *Item::Swap_B = Cell(1, 0).m_item;
    RunOut();
    // Row 4 and column 4 share one cell: 9 + 9 - 1 = 17.
    EXPECT_EQ(HitCount(), 17);
    EXPECT_EQ(HitAt(1, 0), kNever);
}

TEST_F(Combinations, NothingOfAnAbilityReachesTheNextStage) {
    for (const auto& [first, second] : {std::pair{"rainbow", "bomb"}, {"bomb", "butterfly"}, {"ghost", "rainbow"}}) {
        // Three different moments, so that the stage is left in different phases of each ability.
        for (const int frame : {10, 50, 80}) {
            SCOPED_TRACE(fmt::format("{} and {}, left at frame {}", first, second, frame));
            Lay({{{3, 4}, first}, {{4, 4}, second}});
            Swap(3, 4, 4, 4);
            RunTo(frame);

            Lay({{{0, 0}, "bomb"}});
            const std::string before = BoardText();
            // Long enough for a routine left over from the old stage to strike the new one, whose
            // text and score must stay as they were.
            Wait(2.5f);
            EXPECT_EQ(BoardText(), before);
            EXPECT_EQ(Match().GameScore, 0);
            EXPECT_FALSE(Match().SpecialEffect || Abilities().IsSweeping());
        }
    }
}

TEST(Shares, HalvesRoundToEvenAndTheLastShareTakesTheRest) {
    const auto sizes = [](int count, int size, int most) {
        std::vector<std::size_t> result;
        for (const auto& share : CutIntoShares(std::vector<int>(count), size, most)) result.push_back(share.size());
        return result;
    };
    // An empty list still yields one share, which is empty.
    EXPECT_THAT(sizes(0, 2, 6), ElementsAre(0));
    EXPECT_THAT(sizes(5, 2, 6), ElementsAre(2, 3));
    // 7 / 2 = 3.5 rounds to the even 4 shares. Each gets 7 / 4 = 1 in whole numbers, and the last
    // takes the remaining 4.
    EXPECT_THAT(sizes(7, 2, 6), ElementsAre(1, 1, 1, 4));
    EXPECT_THAT(sizes(13, 2, 6), ElementsAre(2, 2, 2, 2, 2, 3));
    EXPECT_THAT(sizes(14, 10, 5), ElementsAre(14));
    // 25 / 10 = 2.5 rounds down to the even 2, giving 12 and 13.
    EXPECT_THAT(sizes(25, 10, 5), ElementsAre(12, 13));
}

}  // namespace
}  // namespace game
