/*
 * Plays short scenes with the pieces that goals count or that can end a stage: donuts, food, time
 * bombs, mysteries, keys and jelly-mons. Arrange builds the board from a sketch and optional
 * settings, then hits, moves and taps act on it, and Piece and Row read the outcome back in sketch
 * form, with "_" for a cell without a piece. Some state is static and shared by all pieces of a
 * kind, such as the donut and key counts and the jelly-mon's selection and flight, so several
 * tests check that it is back to rest at the end.
 */
#include <functional>
#include <set>

#include "board/pieces/objective/DonutItem.h"
#include "board/pieces/objective/JellyMon.h"
#include "board/pieces/objective/KeyItem.h"
#include "board/pieces/objective/MysteryItem.h"
#include "board/pieces/objective/TimeBombItem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "match/MissionManager.h"
#include "tests/board/BlockerTest.h"

namespace game {

namespace {

using testing::Contains;
using testing::StartsWith;

using ObjectivePiecesTest = BlockerTest;

TEST_F(ObjectivePiecesTest, ABurstPieceCountsOnceForItsGoal) {
    const struct {
        std::string piece, goal;
        MissionKind kind;
        std::string sound;
    } kCases[] = {
        {"donut", "Donut", MissionKind::Donut, "defense_destroy"},
        {"spiral", "Spiral", MissionKind::Spiral, "spiral_destroy"},
        {"bear+R", "Bear", MissionKind::Bear, "bear_destroy"},
        {"timebomb+R", "TimeBomb", MissionKind::TimeBomb, "timebomb_destroy"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.piece);
        // The hole keeps the two copies from being neighbours, so a goal that goes from 2 to 1 can
        // be put down to the one piece that was hit.
        Arrange(c.piece + " # " + c.piece, "goal " + c.goal + " 2");
        Hit(0, 0);
        EXPECT_EQ(Piece(0, 0), "_");
        EXPECT_EQ(GoalLeft(c.kind), 1);
        EXPECT_THAT(TakeSounds(), Contains(c.sound));
    }
}

TEST_F(ObjectivePiecesTest, ADonutGoesWithANeighbourButDoesNotPassTheBurstOn) {
    Arrange("R donut donut");
    EXPECT_EQ(*DonutItem::m_Count, 2);
    Hit(0, 0);
    // The red piece takes the donut beside it along, but that donut does not take the next, so the
    // count goes from 2 to 1 and not to 0.
    EXPECT_EQ(Row(0, 3), "_ _ donut");
    EXPECT_EQ(*DonutItem::m_Count, 1);
}

TEST_F(ObjectivePiecesTest, FoodSurvivesBlastsAndCountsAtItsMark) {
    // The food stands above the bread, which stands above the exit, so it cannot reach its mark
    // until the bread is gone. The bomb beside it gives it a blast to survive.
    Arrange("food3 bomb; bread2 #; _+exit", "goal MintCake 2");
    Hit(0, 0);
    Hit(1, 0);
    EXPECT_EQ(Piece(0, 0), "food3");
    EXPECT_EQ(GoalLeft(MissionKind::MintCake), 2);

    while (Points(0, 1, PanelType::Bread_Block) > 0) Hit(0, 1);
    // The cell is empty because the food fell through to it and was taken, which is what lowers
    // the goal from 2 to 1.
    EXPECT_EQ(Piece(0, 2), "_");
    EXPECT_EQ(GoalLeft(MissionKind::MintCake), 1);
    EXPECT_THAT(TakeSounds(), Contains("food_down"));
}

TEST_F(ObjectivePiecesTest, ATimeBombTicksAtFiveFourAndThreeAndLosesTheStageAtZero) {
    Arrange("timebomb+R", "set TimeBomb_FirstCount 7");
    // Starting from 7, six moves show 6 down to 1; the seventh, after the loop, reaches zero and
    // ends the stage.
    for (int count = 6; count > 0; --count) {
        MoveElsewhere();
        Wait(1);
        EXPECT_EQ(PieceAs<TimeBombItem>(0, 0).TimeBombCnt(), count);
        // TakeSounds hands over what was heard since the last call, so this counts the ticks of
        // one move. The range check turns into 1 or 0: exactly one tick at 5, 4 and 3, and none at
        // 6, 2 or 1.
        EXPECT_EQ(std::ranges::count(TakeSounds(), "timebomb_ticking"), count >= 3 && count <= 5) << count;
        EXPECT_EQ(Cell(0, 0).m_item->node().scale, Vec2(1));
    }
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
    MoveElsewhere();
    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(MissionManager::Instance()->m_FailType, FailType::TimeBombOver);
}

TEST_F(ObjectivePiecesTest, AnExpiredBombThatABeltCarriesOffStillLosesTheStage) {
    Arrange("belt>+R belt>+G belt>+timebomb+Y", "set TimeBomb_FirstCount 1");
    // The move that brings the count to zero also runs the belt, which takes the bomb from its end
    // at column 2 round to column 0. The loss must not depend on the bomb staying in its cell.
    MoveElsewhere();
    WaitUntil([] { return !OpenWindowNames().empty(); }, "the end of the stage", 5);
    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(MissionManager::Instance()->m_FailType, FailType::TimeBombOver);
    EXPECT_EQ(Piece(0, 0), "timebomb+Y");
}

TEST_F(ObjectivePiecesTest, AnExpiredBombThatABearTakesThePlaceOfLosesTheStageWithoutABang) {
    Arrange("timebomb+R+den", "set TimeBomb_FirstCount 1 Bear_MaxExist 1");
    // The bear comes out of the den onto the bomb's cell in the same move, so the loss has to be
    // settled without the piece that caused it.
    MoveElsewhere();
    WaitUntil([] { return !OpenWindowNames().empty(); }, "the end of the stage", 5);
    EXPECT_EQ(MissionManager::Instance()->m_FailType, FailType::TimeBombOver);
    EXPECT_THAT(Piece(0, 0), testing::Not(StartsWith("timebomb")));
    EXPECT_THAT(TakeSounds(), testing::Not(Contains("timebomb_explode")));
}

TEST_F(ObjectivePiecesTest, ATimeBombThatIsBurstByItsLastMoveDoesNoHarm) {
    Arrange("timebomb+R R G R", "set TimeBomb_FirstCount 1");
    // The swap makes R R R G, so the bomb is matched in the very move that would have brought its
    // count to zero.
    Move(3, 0, 2, 0);
    EXPECT_EQ(Row(0, 4), "_ _ _ G");
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
}

TEST_F(ObjectivePiecesTest, AMysteryRattlesNowAndThen) {
    Arrange("mystery+R");
    SkeletonAnimation& body = *PieceAs<MysteryItem>(0, 0).m_animation;
    // Track 0 of the animation is empty while the piece is still, so the three waits see it at
    // rest, rattling and at rest again.
    for (const bool rattling : {false, true, false}) {
        WaitUntil([&] { return (body.Current(0) != nullptr) == rattling; }, "the change", 8);
    }
}

TEST_F(ObjectivePiecesTest, ANewSkinTakesAwayATintButAJellyMonKeepsItsOwn) {
    Arrange("chameleon+R bear+Y mystery+G jellymon+B", "goal Bear 9");
    for (int x = 0; x < 4; ++x) {
        auto& piece = PieceAs<SkinnedItem>(x, 0);
        // Gives the skins a tint that is not white, so that the colour change has something to
        // take away.
        piece.m_animation->node().tint = Item::kShadowColor;
        piece.SetColor(ColorType::PURPLE);
        EXPECT_EQ(piece.m_animation->node().tint == kWhite, x < 3) << Piece(x, 0);
    }
}

TEST_F(ObjectivePiecesTest, AKeyOpensALockOfEveryBottleAndTheLastBottleTurnsKeysPlain) {
    Arrange("key+R key+Y key+G # bottle+B bottle2+P", "goal Bottle; goal Red 9");
    Hit(4, 0);
    // A direct hit does not open the cage; just a key does.
    EXPECT_EQ(Points(4, 0, PanelType::Bottle_Cage), 1);
    const int locks = GoalLeft(MissionKind::Bottle);

    Hit(0, 0);
    EXPECT_EQ(Points(4, 0, PanelType::Bottle_Cage), 0);
    EXPECT_EQ(Points(5, 0, PanelType::Bottle_Cage), 1);
    // One key takes a lock from both bottles at once, hence two less. That opens the first bottle,
    // while the second still has one lock and keeps the remaining keys in play.
    EXPECT_EQ(GoalLeft(MissionKind::Bottle), locks - 2);
    EXPECT_EQ(Piece(2, 0), "key+G");

    Hit(1, 0);
    // The second key opens the last lock, so the third, never used, becomes a plain green piece
    // and the list of bottles is empty.
    EXPECT_EQ(Row(0, 6), "_ _ G _ B P");
    EXPECT_TRUE(Board::ListBottlePanel->empty());
}

TEST_F(ObjectivePiecesTest, AKeyTurnedPlainInALineIsMatched) {
    // Otherwise the board would come to rest with three in a row.
    Arrange("key+Y key+R R R # bottle+B");
    // Opens the only bottle, so key+R turns plain next to two reds.
    Hit(0, 0);
    Wait(2);
    Settle();
    EXPECT_EQ(Row(0, 6), "_ _ _ _ _ B");
}

TEST_F(ObjectivePiecesTest, KeysThatFindTheirBottleOpenLeaveNothingBehind) {
    Arrange("key+R key+Y # bottle+B");
    // BeginHit does not wait for the board to settle, so the second key is spent 0.1 seconds later
    // for the same single lock. Neither may leave a count or a stray piece.
    BeginHit(0, 0);
    Wait(0.1f);
    Hit(1, 0);
    Wait(2);
    EXPECT_EQ(*KeyItem::m_Count, 0);
    EXPECT_EQ(StrayPieces(), 0);
}

TEST_F(ObjectivePiecesTest, ASpentKeyDoesNotCatchTouchesMeantForTheFreedPiece) {
    Arrange("key+Y # bottle+R G R R");
    Hit(0, 0);
    // The swipe starts on the freed red piece. It gives G R R R, and the three reds go; had the
    // spent key caught the touch, nothing would have moved.
    Move(2, 0, 3, 0);
    EXPECT_EQ(Row(0, 6), "_ _ G _ _ _");
}

class JellyMonTest : public BlockerTest {
protected:
    /// With a full jelly-mon at the top left.
    void ArrangeFull(const std::string& rows) {
        Arrange(rows);
        // Feeding goes on until the piece calls itself full, so the helper does not depend on the
        // number needed. FullCheck comes after the last bite.
        JellyMon& monster = PieceAs<JellyMon>(0, 0);
        while (!monster.m_IsFull()) monster.EatCount();
        monster.FullCheck();
    }

    // Needs a full jelly-mon at 0,0: the first tap selects it, the second names the landing cell.
    // A failed assertion leaves this helper but not the test that called it.
    void ThrowAt(int x, int y) {
        Tap(0, 0);
        Tap(x, y);
        ASSERT_TRUE(*JellyMon::JellyMon_Fly);
        WaitUntil([] { return !*JellyMon::JellyMon_Fly; }, "the landing", 2);
        Settle();
    }

    static bool IsSelected() {
        // The selection is kept in two places, the touch state and the static handle; they have to
        // agree whenever a test asks, whatever the answer.
        EXPECT_EQ(Match().m_TouchState == TouchState::JellyMonDrop, JellyMon::m_BrustJellyMon->Live() != nullptr);
        return Match().m_TouchState == TouchState::JellyMonDrop;
    }
};

TEST_F(JellyMonTest, EatsItsMatchAndCanBeSelectedOnlyWhenFull) {
    Arrange("jellymon+R R G R");
    PieceAs<JellyMon>(0, 0).m_EatCnt = 9;
    Tap(0, 0);
    EXPECT_FALSE(IsSelected());

    Move(3, 0, 2, 0);
    EXPECT_EQ(Row(0, 4), "jellymon+R _ _ G");
    // The monster eats the two other reds of its match, 9 + 2 = 11, and stays on the board. Nine
    // was too few to be selected, eleven is enough.
    EXPECT_EQ(PieceAs<JellyMon>(0, 0).m_EatCnt, 11);
    Tap(0, 0);
    EXPECT_TRUE(IsSelected());
    Tap(0, 0);
    EXPECT_FALSE(IsSelected());
}

TEST_F(JellyMonTest, ALineThatThreeRecolouredJellyMonsMakeIsFoundAtOnce) {
    // With two colours the three greens can only turn red, and the middle one then heads a column of reds.
    Arrange("jellymon+G jellymon+G jellymon+R; # R; # R", "colors RG");
    Cell(2, 0).m_item->SetColor(ColorType::GREEN);
    // The colour was set by hand, so no landing has marked these cells for the search.
    for (const auto& [x, y] : {std::pair{2, 0}, {1, 1}, {1, 2}})
        Cell(x, y).IsMatchingCheck = true;  // As if just landed.
    Match().SetStep(StepType::Matching);
    Settle();
    std::multiset<std::string> pieces;
    // Compared as a sorted set, since a monster may fall into the column that was eaten.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}) pieces.insert(Piece(x, y));
    EXPECT_THAT(pieces, testing::ElementsAre("_", "_", "jellymon+R", "jellymon+R", "jellymon+R"))
        << "the two reds are eaten";
}

TEST_F(JellyMonTest, AReleaseOnItSelectsItUnlessItEndsASwipe) {
    const struct {
        const char* what;
        std::function<void()> touch;
        bool selects;
    } cases[] = {
        {"a swipe from it", [&] { Move(0, 0, 1, 0); }, false},
        // The press used the booster and gave the touches back; the release is a tap like any other.
        {"the press of a booster on it", [&] { UseBooster(CashItem::Hammer, 0, 0); }, true},
        {"a tap while an ability runs",
         [&] {
             // Set for the length of the tap alone, so that the flag does not reach the settling
             // or the next case.
             Match().SpecialEffect = true;
             Tap(0, 0);
             Match().SpecialEffect = false;
         },
         true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ArrangeFull("jellymon+R G");
        test.touch();
        EXPECT_EQ(IsSelected(), test.selects);
    }
}

TEST_F(JellyMonTest, AThrowBlastsTheLandingPlaceCarriesJamAndSpendsNoMove) {
    ArrangeFull("jellymon+R+jam # G B P O");
    ThrowAt(3, 0);
    // Landing on B clears one cell to either side, G and P, while O, two cells away, stays. The
    // colour after the landing is left open.
    EXPECT_THAT(Row(0, 6), testing::MatchesRegex("_ _ _ jellymon\\+. _ O"));
    EXPECT_EQ(PieceAs<JellyMon>(3, 0).m_EatCnt, 0);
    EXPECT_TRUE(Cell(3, 0).IsJamBoard);
    EXPECT_EQ(MovesLeft(), 20);
    EXPECT_FALSE(IsSelected());
    EXPECT_EQ(StrayPieces(), 0);
}

TEST_F(JellyMonTest, LandingOnAnUnburstablePieceLeavesTheCellAsGoodAsNew) {
    ArrangeFull("jellymon+R # food1");
    ThrowAt(2, 0);
    EXPECT_THAT(Piece(2, 0), StartsWith("jellymon"));
    // The food cannot be burst, so the monster has to take its place. A plain piece that still
    // bursts here shows that the landing left no mark on the cell.
    Cell(2, 0).GenItem(ItemType::Normal, ColorType::RED);
    Hit(2, 0);
    EXPECT_EQ(Piece(2, 0), "_");
}

TEST_F(JellyMonTest, AThrowWithNothingSelectedGivesTheTouchesBack) {
    ArrangeFull("jellymon+R # G");
    Tap(0, 0);
    *JellyMon::m_BrustJellyMon = nullptr;
    // The touch state still waits for a target but the handle is empty, so this tap must start no
    // flight and must return the touches to switching.
    Tap(2, 0);
    EXPECT_FALSE(*JellyMon::JellyMon_Fly);
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(JellyMonTest, AFlightEndsWithItsStage) {
    ArrangeFull("jellymon+R # G");
    Tap(0, 0);
    Tap(2, 0);
    // Short enough to lay the next stage in mid-flight. The old monster must not land there, and a
    // new throw must still work.
    Wait(0.3f);
    ArrangeFull("jellymon+R # G");
    Wait(2);
    EXPECT_EQ(Row(0, 3), "jellymon+R _ G");
    EXPECT_EQ(StrayPieces(), 0);
    ThrowAt(2, 0);
}

}  // namespace

}  // namespace game
