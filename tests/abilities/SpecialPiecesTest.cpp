/*
 * Sets off one special piece at a time and checks which cells it hits and when, and what it does
 * to jam, blockers, goals and the state of the stage. Stages come from sketches in text, and a
 * tap, swap, match or chain starts the piece. RunOut then lets the ability finish, while Settle is
 * used where the board must come to rest as well. The groups after the lines and bombs cover
 * butterflies with their choice of target, rainbows with their waves of bolts, and ghosts.
 */
#include <ranges>

#include "board/ItemManager.h"
#include "board/pieces/special/ButterFlyItem.h"
#include "board/pieces/special/LineItem.h"
#include "engine/render/ParticleSystem.h"
#include "tests/abilities/AbilityTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using SpecialPieces = AbilityTest;

TEST_F(SpecialPieces, ALineSweepsItsRowOrColumnOutwards) {
    Lay({{{2, 8}, "lineX"}});
    Tap(2, 8);
    RunOut();
    // The piece at column 2 and its neighbours go first at frame 6, then the lane moves one cell
    // every 4 frames. Column 8, six cells away, is hit at 6 + 5 * 4 = 26.
    EXPECT_EQ(HitMap()[8], "baaabcdef");
    EXPECT_THAT(Waves(), ElementsAre(6, 10, 14, 18, 22, 26)) << "a line piece waits 0.1 s before it fires";
    EXPECT_EQ(HitCount(), 9);
    EXPECT_THAT(TakeSounds(), Contains("line"));

    Lay({{{0, 0}, "lineY"}});
    Tap(0, 0);
    RunOut();
    for (int y = 1; y < 9; ++y) EXPECT_EQ(HitAt(0, y), 6 + 4 * (y - 1));
    EXPECT_EQ(HitCount(), 9);
}

TEST_F(SpecialPieces, ALinesLightTakesItsColoursPartOfTheSheet) {
    for (const bool colourless : {false, true}) {
        SCOPED_TRACE(colourless ? "colourless" : "coloured");
        Boot();
        Match().IsSpecialItemEx = colourless;
        Play(Grid({{{2, 2}, "lineX+B"}, {{6, 6}, "cross+O"}}, ":"));
        const ParticleSystem& blue = *static_cast<LineItem&>(*Cell(2, 2).m_item).Light;
        const ParticleSystem& orange = *static_cast<LineItem&>(*Cell(6, 6).m_item).Light;
        // The sheet has six parts. Coloured, blue starts at part 3 and orange ends at part 5;
        // colourless pieces stay at 0.
        EXPECT_FLOAT_EQ(blue.settings.frame.low, colourless ? 0 : 3 / 6.f);
        EXPECT_FLOAT_EQ(orange.settings.frame.high, colourless ? 0 : 5 / 6.f);
        // The light's own alpha is put into the expected colour, so only red, green and blue
        // decide.
        EXPECT_EQ(blue.color == ItemManager::GetColor(ColorType::BLUE).WithAlpha(blue.color.a), !colourless);
        EXPECT_TRUE(blue.IsEmitting());
    }
}

TEST_F(SpecialPieces, ACrossSweepsBothDiagonalsMoreSlowly) {
    Lay({{{3, 4}, "cross"}});
    Tap(3, 4);
    RunOut();
    EXPECT_THAT(HitMap(), ElementsAre(".......d.", "c.....c..", ".b...b...", "..a.a....", "...a.....", "..a.a....",
                                      ".b...b...", "c.....c..", ".......d."));
    // Diagonal lanes need 6 frames per cell where straight ones need 4. From column 3 the left
    // arms leave the board after three cells, so the last wave has only the two cells in column 7.
    EXPECT_THAT(Waves(), ElementsAre(6, 12, 18, 24));
}

TEST_F(SpecialPieces, ASpiralOrABonusTreeTakesALanesHitAndStopsIt) {
    Lay({{{4, 8}, "lineX"}, {{2, 8}, "!spiral"}, {{6, 8}, "!tree3"}});
    Tap(4, 8);
    RunOut();
    // The lane ends at columns 2 and 6. Neither cell appears as a hit, because the spiral and the
    // tree take the blow themselves, as the next two checks show.
    EXPECT_EQ(HitMap()[8], "...aaa...");
    EXPECT_EQ(Count(ItemType::Spiral), 0);
    EXPECT_LT(Cell(6, 8).GetPanel(PanelType::S_Tree)->Defence, 3);
}

TEST_F(SpecialPieces, ALaneCarriesJamOverHolesButNotPastABlocker) {
    Play("spawn default -; : : bread3 : lineX+jam : # : :");
    Tap(4, 0);
    RunOut();
    // To the left the lane stops before the bread at column 2. To the right it passes the hole at
    // column 6, which takes no jam, and goes on to columns 7 and 8.
    EXPECT_EQ(JamMap()[0], "...jjj.jj");
}

TEST_F(SpecialPieces, TheLastMoveWaitsForALaneThatIsCrossingHoles) {
    // The only red lies behind seven holes, so the stage has no moves left long before the lane
    // reaches it. Judging the stage in between would lose it.
    Play("moves 1; goal Red 1; spawn default -; lineX # # # # # # # R");
    Tap(0, 0);
    RunOut();
    EXPECT_EQ(GoalLeft(MissionKind::Red), 0);
    Settle();
    EXPECT_EQ(Match().m_MatchState, MatchState::GameClear);
}

TEST_F(SpecialPieces, ABombHitsItsRingAndThenFourTips) {
    Lay({{{4, 4}, "bomb"}});
    Tap(4, 4);
    RunOut();
    EXPECT_THAT(HitMap(), ElementsAre(".........", ".........", "....b....", "...aaa...", "..baaab..", "...aaa...",
                                      "....b....", ".........", "........."));
    // The 3 by 3 block goes at frame 6 and the four tips, two cells away, at 12.
    EXPECT_THAT(Waves(), ElementsAre(6, 12));
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(SpecialPieces, ABombInACornerSpreadsItsJamOverTheCellsThatExist) {
    Play("spawn default -; bomb+jam : : :; : : : :; : : : :; : : : :");
    // The piece would cover 13 cells in the open. In the corner a 2 by 2 block and two tips
    // remain, six cells in all.
    Tap(0, 0);
    Wait(0.3f);
    EXPECT_THAT(JamMap(), testing::ElementsAreArray({"jjj......", "jj.......", "j........", ".........", ".........",
                                                     ".........", ".........", ".........", "........."}));
}

TEST_F(SpecialPieces, BonusPiecesHitTheirNeighboursAndScoreMoreEachTime) {
    Lay({{{0, 8}, "bonusbomb"}, {{5, 7}, "bonuscross"}});
    Cell(0, 8).Brust(false, 0, true, false);
    Cell(5, 7).Brust(false, 0, true, false);
    Wait(0.4f);
    // The cross hits its four diagonal neighbours and the bomb its straight ones, of which the
    // corner leaves two.
    EXPECT_THAT(HitMap(), ElementsAre(".........", ".........", ".........", ".........", ".........", ".........",
                                      "....b.b..", "c....a...", "cc..b.b.."));
    EXPECT_NEAR(HitAt(4, 6), 14, 1);
    EXPECT_EQ(HitAt(1, 8), 17);
    EXPECT_EQ(Match().BonusComboCnt, 3);
}

// Every way of setting a piece off

TEST_F(SpecialPieces, EachFiresByTapSwapMatchAndChain) {
    const std::pair<std::string, std::string> kPieces[] = {
        {"lineX", "line"}, {"lineY", "line"},         {"cross", "line"},
        {"bomb", "bomb"},  {"rainbow", "line_ready"}, {"butterfly", "butterfly_ready"},
    };
    for (const auto& [piece, sound] : kPieces) {
        // Only colourless special pieces answer a tap or a swap that makes no line, only coloured ones can be
        // matched, and a rainbow never is.
        const std::pair<const char*, bool> kTriggers[] = {
            {"tap", true}, {"swap", true}, {"chain", true}, {"chain", false}, {"match", false}};
        for (const auto& [trigger, colourless] : kTriggers) {
            if (piece == "rainbow" && trigger == std::string_view("match")) continue;
            SCOPED_TRACE(piece + " by " + trigger + (colourless ? ", colourless" : ", coloured"));
            // A new start for each trigger, so neither sounds nor pieces of the previous case can
            // satisfy the checks.
            Boot();
            Match().IsSpecialItemEx = colourless;
            Play(
                Grid({{{4, 4}, piece == "rainbow" ? piece : piece + "+R"}, {{5, 4}, "R"}, {{6, 5}, "R"}, {{7, 4}, "Y"}},
                     ":"));
            const Handle<Item> special = Cell(4, 4).m_item;

            // A string_view makes the comparisons below look at the text; comparing the plain
            // pointers would not.
            const std::string_view how = trigger;
            if (how == "tap") Tap(4, 4);
            if (how == "swap") Swap(4, 4, 4, 3);
            // Lifts the red at (6, 5) into row 4, where it completes three reds with the piece at
            // (4, 4) and the red at (5, 4).
            if (how == "match") Swap(6, 5, 6, 4);
            // A lane sent from (2, 4) to the right strikes the piece from outside, without a move.
            if (how == "chain") Match().StartRoutine(Abilities().Shot_Dir(&Cell(2, 4), SQR_DIR::RIGHT, 0.06f, false));
            RunOut();
            EXPECT_FALSE(special.Live());
            EXPECT_THAT(TakeSounds(), Contains(sound));
            Settle();
            ExpectTidyBoard();
        }
    }
}

// Butterflies

TEST_F(SpecialPieces, AButterflyHitsTheCellBelowAndThenTheTargetThatItClaimed) {
    Lay({{{0, 7}, "butterfly"}, {{5, 7}, "R"}});
    Tap(0, 7);
    // The butterfly is still in the air: its target is chosen but must not count as bursting yet.
    RunTo(30);
    EXPECT_FALSE(Cell(5, 7).IsNowItemBrust());
    RunOut();
    EXPECT_EQ(HitAt(0, 8), 6);
    EXPECT_NEAR(HitAt(5, 7), 72, 1) << "five cells take 1.2 s";
    // Its own cell, the cell below and the target.
    EXPECT_EQ(HitCount(), 3);
}

TEST_F(SpecialPieces, ALandedButterflyCatchesNoPresses) {
    Play("spawn default -; butterfly # lineY; # # R");
    Tap(0, 0);
    RunOut();
    Settle();
    ASSERT_EQ(Piece(2, 1), "lineY");
    // The landed butterfly must still be around when the tap comes, or the test would prove
    // nothing.
    ASSERT_EQ(std::ranges::count_if(Match().m_gameField->GetAllInChildren<ButterFlyItem>(), &Item::IsLive), 1);
    Tap(2, 1);
    Wait(0.5f);
    // The line that fell to where the butterfly landed has to receive the tap and fire.
    EXPECT_EQ(Piece(2, 1), "_");
}

TEST_F(SpecialPieces, AButterflyPrefersTheCellsThatServeAGoal) {
    struct Case {
        const char* sketch;
        bool fromJam;
        // Indices count along rows of nine, so 10 is the cell (1, 1).
        std::set<int> targets;
    };
    const Case kCases[] = {
        {"goal Red 5; goal Wafer; bomb R :+wafer :+cover+stele2x1 :+cover", false, {3, 4}},
        {"goal Red 5; goal Wafer; bomb R :+wafer :+wafer+bottle", false, {2}},
        {"goal Red 5; bomb+jam R+jam : # fixed", true, {2}},
        {"goal Red 5; goal StrawberryCake 1; bomb food1 R; : : :", false, {10}},
        {"goal Red 5; goal Bread; goal Donut 1; bomb R bread2 donut G R+ice R+lolly", false, {1, 2, 3}},
        {"goal Bear 1; goal TimeBomb 1; bomb G # #; B bear+R timebomb+Y key+G", false, {10, 11}},
        {"goal Red 5; bomb key+G bread G+bottle", false, {1}},
        {"goal Red 5; bomb G bread cracker fixed", false, {2, 3}},
        {"goal Red 5; bomb cake : :; : : : :", false, {1, 2, 10, 11}},
        {"goal Red 5; bomb G fixed food1", false, {0, 1}},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.sketch);
        Play(std::string("spawn default -;") + test.sketch);
        std::set<int> chosen;
        // The choice among equally good cells is drawn, so many draws are needed to collect the
        // whole set, which has at most four members here.
        for (int draw = 0; draw < 100; ++draw) chosen.insert(Abilities().GetFlyTargetBoard(test.fromJam)->Index());
        EXPECT_EQ(chosen, test.targets);
    }
}

TEST_F(SpecialPieces, AButterflySkipsCakeQuartersThatAreEatenOrAbsent) {
    Play("spawn default -; bomb cake : :; : : : :");
    // One quarter is eaten but its panel is still there, the other has no panel at all. Both must
    // drop out, leaving 1 and 11 of the four.
    Cell(2, 0).GetPanel(PanelType::Cake_B)->Defence = -1;
    Cell(1, 1).PanelDestroy(PanelType::Cake_C);
    std::set<int> chosen;
    for (int draw = 0; draw < 50; ++draw) chosen.insert(Abilities().GetFlyTargetBoard(false)->Index());
    EXPECT_THAT(chosen, ElementsAre(1, 11));
}

TEST_F(SpecialPieces, AButterflyWithNoTargetDoesNotFly) {
    Play("spawn default -; butterfly fixed");
    Tap(0, 0);
    RunOut();
    EXPECT_THAT(TakeSounds(), testing::Not(Contains("butterfly_ready")));
    // The piece is spent although it found nowhere to go.
    EXPECT_EQ(Piece(0, 0), "_");
}

// Rainbows

TEST_F(SpecialPieces, ARainbowBurstsItsPartnersColourAllAtOnceWhileTheBoardIsFrozen) {
    KeepColors();
    Lay({{{4, 4}, "rainbow"},
         {{5, 4}, "R"},
         {{0, 0}, "R"},
         {{8, 8}, "lineX+R"},
         {{2, 2}, "jellymon+R"},
         {{6, 6}, "R+bottle"}});
    Swap(4, 4, 5, 4);
    RunTo(60);
    EXPECT_TRUE(Match().SpecialEffect);
    // Half the sequence has passed, the board is held, and nothing has burst yet.
    EXPECT_EQ(HitCount(), 0);
    RunOut();

    EXPECT_EQ(HitAt(0, 0), 90) << "three targets are two waves, and the last is not waited for";
    EXPECT_EQ(HitAt(5, 4), 90);
    EXPECT_EQ(HitAt(0, 8), 90 + 7 * 4) << "the line fires";
    EXPECT_EQ(HitAt(4, 4), 108);
    // Nine cells of row 8, the red at (0, 0) and the two cells of the pair. The jellymon and the
    // bottled red are not hit.
    EXPECT_EQ(HitCount(), 12);
    EXPECT_EQ(Count(ItemType::JellyMon), 1);
    ExpectTidyBoard();
}

TEST_F(SpecialPieces, ARainbowSpreadsJamFromTheCellWhereTheDragEnded) {
    for (const int from : {3, 4}) {
        SCOPED_TRACE(from == 3 ? "the rainbow dragged off its jam" : "a piece dragged onto the jam");
        Play("spawn default -;" + Grid({{{3, 4}, "rainbow+jam"}, {{4, 4}, "R"}, {{0, 0}, "R"}, {{8, 8}, "R"}}, ":"));
        Move(from, 4, 7 - from, 4);
        const std::vector<std::string> jam = JamMap();
        std::ptrdiff_t laid = 0;
        for (const std::string& row : jam) laid += std::ranges::count(row, 'j');
        // Dragged off its jam, the rainbow leaves only the one jam cell that was there. With the
        // red dragged onto the jam, the pair's two cells and both far reds have it.
        EXPECT_EQ(laid, from == 3 ? 1 : 4);
        EXPECT_EQ(jam[0][0] == 'j', from == 4);
    }
}

TEST_F(SpecialPieces, ARainbowStrikesAClaimedCellWhosePieceWasReplacedMeanwhile) {
    Play("spawn default -;" + Grid({{{3, 4}, "rainbow"}, {{4, 4}, "R+jam"}, {{0, 0}, "R"}}, ":"));
    Swap(3, 4, 4, 4);
    // The swap in between must come after the claim; before it, the yellow piece would simply not
    // be a target.
    WaitUntil([] { return Cell(0, 0).IsItemBrusting; }, "the rainbow's claim");
    // The claim belongs to the cell and not to the piece, so the yellow newcomer bursts and the
    // jam is laid all the same.
    Cell(0, 0).GenItem(ItemType::Normal, ColorType::YELLOW);
    Settle();
    EXPECT_EQ(Piece(0, 0), "_");
    EXPECT_TRUE(Cell(0, 0).IsJamBoard);
    ExpectTidyBoard();
}

// A rainbow that is gone before its bolts leave has nothing to launch them from: its waves end at once rather than
// wait out their gaps, so the colour bursts after the charge and the last wave's wait alone.
TEST_F(SpecialPieces, ARainbowGoneDuringItsChargeBurstsItsColourWithoutWaitingForItsWaves) {
    Cells cells{{{4, 4}, "rainbow"}, {{5, 4}, "R"}};
    for (int x = 0; x < MatchDefine::MaxX; ++x) cells[{x, 0}] = cells[{x, 8}] = "R";  // Six waves of bolts.
    const int charge = Time::FramesFor(0.5f);
    const int lastWaveWait = Time::FramesFor(1);
    const int leastGaps = 4 * Time::FramesFor(0.1f);  // The waves between the first and the last.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "the rainbow taken away" : "the rainbow kept");
        Lay(cells);
        Swap(4, 4, 5, 4);
        int frame = 0;
        int charging = kNever;
        int bomb = kNever;
        WaitUntil(
            [&] {
                // The sounds are collected in every frame, which dates the start of the charge and
                // the first bomb sound to the frame.
                for (const std::string& sound : TakeSounds()) {
                    if (sound == "line_ready") charging = frame;
                    if (sound == "bomb" && bomb == kNever) bomb = frame;
                }
                // Halfway through the charge, before any bolt has left.
                if (taken && charging != kNever && frame == charging + charge / 2) Cell(4, 4).ItemDestroy();
                ++frame;
                return bomb != kNever;
            },
            "the colour burst");
        ASSERT_NE(charging, kNever);
        if (taken) {
            // Exact, as no gap between waves may be waited for. The kept rainbow below has only a
            // lower bound.
            EXPECT_EQ(bomb - charging, charge + lastWaveWait);
        } else {
            EXPECT_GE(bomb - charging, charge + lastWaveWait + leastGaps);
        }
        RunOut();
        EXPECT_EQ(HitAt(0, 0), HitAt(8, 8));
        // Both full rows, 18 cells, and the two cells of the pair.
        EXPECT_EQ(HitCount(), 2 * MatchDefine::MaxX + 2);
        ExpectTidyBoard();
    }
}

// Ghosts

TEST_F(SpecialPieces, AGhostBurstsAPlainPartnerAtOnceAndMakesThreeBombs) {
    Lay({{{4, 4}, "ghost"}});
    Swap(3, 4, 4, 4);
    // Frame 107 is the last one without bombs; all three appear together in the next.
    RunTo(107);
    EXPECT_EQ(HitAt(3, 4), 0);
    EXPECT_EQ(Count(ItemType::Bomb), 0);
    RunTo(108);
    EXPECT_EQ(Count(ItemType::Bomb), 3);
    RunOut();
    // The plain partner bursts at 0. The waves at 132 and 138 are the 6 and 12 of a single bomb,
    // counted from 126.
    EXPECT_THAT(Waves(), ElementsAre(0, 126, 132, 138));
    ExpectTidyBoard();
}

TEST_F(SpecialPieces, AGhostFiresASpecialPartnerLast) {
    Lay({{{4, 8}, "ghost"}, {{3, 8}, "lineX"}});
    Swap(3, 8, 4, 8);
    RunOut();
    // Unlike a plain partner, which bursts at frame 0, the line is held back until the ghost's
    // work is done.
    EXPECT_EQ(Waves().front(), 126);
    EXPECT_EQ(HitAt(2, 8), 126);
    ExpectTidyBoard();
}

TEST_F(SpecialPieces, FoodThatIsDraggedOntoAGhostGoesBackToItsCell) {
    Play("spawn default -; food1 ghost");
    Swap(0, 0, 1, 0);
    RunOut();
    // Food is not used up by the ghost, but the ghost itself is gone.
    EXPECT_EQ(Piece(0, 0), "food1");
    EXPECT_EQ(Piece(1, 0), "_");
    ExpectTidyBoard();
}

}  // namespace
}  // namespace game
