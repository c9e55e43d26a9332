/*
 * Runs boosters and blocker abilities on boards written as text and checks which cells they hit,
 * and when. Most tests lay a board with wafers, start one ability, run until the matching step is
 * over and then read the recorded hits. Hit frames count from the first burst, so 0 means struck
 * at once.
 */
#include <functional>

#include "tests/abilities/AbilityTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using BoosterAbilities = AbilityTest;
using BlockerAbilities = AbilityTest;

TEST_F(BoosterAbilities, TheHammerHitsOneCellAndSpendsNoMove) {
    Lay({{{0, 0}, "bomb"}});
    Abilities().StartRoutine(Abilities().Hammer(&Cell(5, 5)));
    // Read before another frame is run: the combo count must be up as soon as the hammer has been
    // started.
    EXPECT_EQ(Match().ComboCnt, 2);
    RunOut();
    EXPECT_EQ(HitAt(5, 5), 0);
    EXPECT_EQ(HitCount(), 1);
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(BoosterAbilities, TheHammerTurnsARingIntoALinePiece) {
    // This board has no wafers, so the test looks at the piece and the ring and not at recorded
    // hits.
    Play("spawn default -; bomb ringR");
    Abilities().StartRoutine(Abilities().Hammer(&Cell(1, 0)));
    Settle();
    EXPECT_TRUE(Cell(1, 0).m_item->IsLineItem());
    EXPECT_FALSE(Cell(1, 0).IsRingBoard);
    // The shared list of rings must let go of the cell too, not just the cell's own flag.
    EXPECT_TRUE(Board::ListRingPanel->empty());
}

TEST_F(BoosterAbilities, TheCrossBombFiresBothLinesEvenFromAnEmptyCell) {
    Lay({{{0, 0}, "bomb"}, {{2, 1}, "!fixed"}});
    Abilities().StartRoutine(Abilities().CrossBomb(&Cell(2, 1)));
    RunOut();
    // A row and a column of nine share one cell, which makes 17. The shared cell (2, 1) has no
    // wafer and cannot be counted, which leaves 16.
    EXPECT_EQ(HitCount(), 16);
    // Both cells lie six steps from the target, so the two lines must travel at the same pace.
    EXPECT_EQ(HitAt(8, 1), HitAt(2, 7));
}

TEST_F(BoosterAbilities, TheLightningStrikesTheColourThatItsTargetShowsWhenItRuns) {
    // The player touched a red piece; by the time the strike comes it may have stayed, changed or gone.
    struct Case {
        const char* name;
        bool colourless;
        std::function<void(Board&)> meanwhile;
        std::vector<std::pair<int, int>> struck;
        // `struck` lists cells that must be hit in frame 0, while `hits` counts the hit cells of
        // the whole run.
        int hits;
    };
    const auto kept = [](Board&) {};
    const auto yellow = [](Board& target) { target.GenItem(ItemType::Normal, ColorType::YELLOW); };
    const auto gone = [](Board& target) { target.ItemDestroy(); };
    const auto bodiless = [](Board& target) { target.GenItem(ItemType::Donut, ColorType::None); };
    // In the first case the three plain reds are hit, while the bottled red, the jellymon and the
    // line piece are spared.
    const Case cases[] = {
        {"kept, colourless specials", true, kept, {{4, 0}, {8, 8}, {2, 5}}, 3},
        // A special piece of the colour is struck and fires: its row goes with it.
        {"kept, coloured specials", false, kept, {{4, 0}, {8, 8}, {2, 5}, {5, 4}}, 3 + 9},
        {"turned yellow", false, yellow, {{4, 0}, {3, 3}, {7, 7}}, 3},
        {"gone", false, gone, {}, 0},
        // Turned colourless, it strikes what has no colour: the rainbow at (8, 0) fires and takes a colour with it.
        {"became a piece without a colour", false, bodiless, {}, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Match().IsSpecialItemEx = c.colourless;
        Lay({{{4, 0}, "R"},
             {{8, 8}, "R"},
             {{2, 5}, "R"},
             {{6, 3}, "R+bottle"},
             {{1, 7}, "jellymon+R"},
             {{5, 4}, "lineX+R"},
             {{3, 3}, "Y"},
             {{7, 7}, "Y"},
             {{8, 0}, "rainbow"}});  // A move that the board keeps, or it would be shuffled.
        // The target changes before the ability starts, so a strike that went by the colour laid
        // at first would fail the later cases.
        c.meanwhile(Cell(4, 0));
        Abilities().StartRoutine(Abilities().ColorThunder(&Cell(4, 0)));
        EXPECT_EQ(Match().ComboCnt, 2);
        // `RunOut` would wait for a matching step, which is not to be expected when nothing is
        // struck.
        if (c.hits > 0) {
            RunOut();
        } else {
            Wait(1);
        }
        for (const auto& [x, y] : c.struck) EXPECT_EQ(HitAt(x, y), 0) << x << " " << y;
        EXPECT_EQ(HitCount(), c.hits);
        EXPECT_THAT(TakeSounds(), Contains("cash_item3"));
    }
}

TEST_F(BlockerAbilities, ACakeSweepsTheBoardInRingsAndSparesAnotherCake) {
    Cells cells{{{8, 0}, "bomb"}, {{0, 0}, "!cake"}, {{3, 7}, "!cake"}};
    // Each cake takes up two by two cells. Its other three cells are laid without wafers, so they
    // stay '.' in the hit map.
    for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {1, 1}, {4, 7}, {3, 8}, {4, 8}}) cells[{x, y}] = "!:";
    Lay(cells);
    // The bomb gives way to a plain piece before the sweep, so it cannot fire and add hits of its
    // own.
    Cell(8, 0).GenItem(ItemType::Normal, ColorType::RED);
    const int health = Cell(3, 7).GetPanel(PanelType::Cake_A)->Defence;
    Cell(1, 1).PanelDestroy(PanelType::Cake_D);

    std::vector<std::int64_t> removedAt;
    const std::int64_t start = Time::Frame();
    Abilities().Ability_CakePanel(&Cell(0, 0), [&] { removedAt.push_back(Time::Frame() - start); });
    RunOut();
    // A list and not a single number, so that a second call of the callback would fail as well.
    EXPECT_THAT(removedAt, ElementsAre(48));
    // Outside the cakes the letter follows the larger coordinate less 2: (5, 3) gives 3, a 'd',
    // and (8, 0) gives 6, a 'g'.
    EXPECT_THAT(HitMap(), ElementsAre("..abcdefg", "..abcdefg", "aaabcdefg", "bbbbcdefg", "cccccdefg", "ddddddefg",
                                      "eeeeeeefg", "fff..fffg", "ggg..gggg"));
    // The second ring follows nine frames after the first.
    EXPECT_EQ(Waves()[1], 9);
    EXPECT_EQ(Cell(3, 7).GetPanel(PanelType::Cake_A)->Defence, health);
}

TEST_F(BlockerAbilities, AJellyMonTakesItsCellAndBlastsTheRingAroundIt) {
    // Each landing piece comes with the frames expected before the callback, give or take one.
    const std::pair<const char*, int> kLandings[] = {{":", 15}, {"mystery+R", 0}, {"food1", 0}};
    for (const auto& [piece, wait] : kLandings) {
        SCOPED_TRACE(piece);
        Lay({{{0, 0}, "bomb"}, {{4, 8}, piece}});
        std::int64_t arrivedAfter = -1;
        Abilities().Ability_JellyMon(&Cell(4, 8), 1, [&, start = Time::Frame()] {
            arrivedAfter = Time::Frame() - start;
            Cell(4, 8).GenItem(ItemType::JellyMon, ColorType::RED);
        });
        RunOut();
        EXPECT_NEAR(arrivedAfter, wait, 1);
        // The landing cell is on the last row, so row 7 holds the upper part of the ring: columns
        // 3 to 5, all hit in the same frame.
        EXPECT_EQ(HitMap()[7], "...aaa...");
        EXPECT_EQ(Piece(4, 8), "jellymon+R");
        ExpectTidyBoard();
    }
}

}  // namespace
}  // namespace game
