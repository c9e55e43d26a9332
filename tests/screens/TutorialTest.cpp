/*
 * Runs tutorials on small substituted stages and on the shipped ones, and checks which input each
 * page accepts, where its buttons and talk stand, and how a run ends. Most tests add pages to the
 * tutorial's list, start the stage that the pages name, and then move or press as a player would.
 * Pages are found by their stage number when the stage starts, so they must be added before that.
 */
#include <fmt/format.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "platform/local/LocalAds.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/Layout.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class TutorialTest : public GameTest {
protected:
    // AddPage and Begin share this number by default; a run finds no page whose m_Stage differs
    // from the stage started.
    static constexpr int kStage = 999;

    TutorialTest() { Boot(); }

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

    // Pages of one stage are shown in the order in which they are added. The list holds plain
    // pointers, and the page itself is a component on a child of the tutorial's node.
    static TutorialInfo& AddPage(bool asksForSwap = false, int stage = kStage) {
        auto& page = Tutorial().node().AddChild("page").Add<TutorialInfo>();
        page.m_Stage = stage;
        page.m_TextTableIndex = 25;
        page.m_TalkBox_Hight = 400;
        // The order of the cells matters: the drag must go from (3,0) to (2,0), which brings the
        // third red beside the other two in the sketch that Begin lays.
        if (asksForSwap) page.List_MaskBoard = {{true, {3, 0}}, {true, {2, 0}}};
        return *Tutorial().List_TutoInfo.emplace_back(&page);
    }

    // The substitute must be in place before the stage starts. Its top row offers the swap that
    // AddPage marks, and its bottom row a second valid one, which a hands-on page has to refuse.
    void Begin(int stage = kStage) {
        MatchManager::SubstituteStage(stage, ParseSketch("R R : R; : : : :; Y Y : Y"));
        StartStage(stage, true);
    }

    /// Hidden, or where the button stands ("left", "centre", "right") and what it says.
    static std::string Placing(std::string_view button) {
        const Node& node = Engine::Current().SceneRoot().Child(button);
        if (!node.IsActiveInHierarchy()) return "hidden";
        // The position is relative to the parent, so 0 is the parent's middle. A skip button at x
        // = -100 gives "left Skip".
        const float x = node.position.x;
        const char* where = x == 0 ? "centre" : x > 0 ? "right" : "left";
        return fmt::format("{} {}", where, node.GetInChildren<Text>()->GetText());
    }
};

TEST_F(TutorialTest, AHandsOnPageAcceptsOnlyItsOwnSwapAndSeedsTheRefill) {
    TutorialInfo& page = AddPage(true);
    // With both buttons disabled, the marked swap is the only way on, hence no pressable button
    // below.
    page.m_DisableSkipBtn = page.m_DisableNextBtn = true;
    page.List_Seed = {ColorType::YELLOW, ColorType::YELLOW, ColorType::RED};
    const TutorialInfo& last = AddPage();
    Begin();
    EXPECT_THAT(PressableButtons(), IsEmpty());

    // The marked swap dragged backwards and a valid yellow match elsewhere are both refused, and
    // neither costs one of the 20 moves.
    Move(2, 0, 3, 0);
    Move(3, 2, 2, 2);
    EXPECT_EQ(MovesLeft(), 20);
    Move(3, 0, 2, 0);
    EXPECT_EQ(MovesLeft(), 19);
    // The three reds of the top row are gone and the seeds fill their cells. Which seed lands in
    // which column is left open.
    EXPECT_THAT((std::array{Piece(0, 0), Piece(1, 0), Piece(2, 0)}), UnorderedElementsAre("Y", "Y", "R"));
    EXPECT_EQ(Tutorial().CurrentInfo, &last);
    EXPECT_THAT(PressableButtons(), ElementsAre("tutorial_next"));
}

TEST_F(TutorialTest, TheFirstStageTeachesTheSwapWhateverColoursTheBoardDraws) {
    const auto shows = [](std::string_view path) {
        return Engine::Current().SceneRoot().Child(path).IsActiveInHierarchy();
    };
    // The colours are drawn anew at each start, so a single start could pass by luck.
    for (int start = 0; start < 6; ++start) {
        StartStage(1, true);
        ASSERT_TRUE(Tutorial().isTutorial);
        EXPECT_TRUE(shows("layer/talk_box/baker") && shows("layer/finger") && shows("layer/light_dim"));
        EXPECT_EQ(std::ranges::count_if(Engine::Current().SceneRoot().Child("layer/cut_outs").Children(),
                                        &Node::IsActiveInHierarchy),
                  4);
        EXPECT_THAT(PressableButtons(), IsEmpty());

        const int moves = MovesLeft();
        // The page marks the swap from (4,3) to (4,4); the same pair dragged the other way must
        // not count.
        Move(4, 4, 4, 3);
        EXPECT_EQ(MovesLeft(), moves);
        Move(4, 3, 4, 4);
        EXPECT_EQ(MovesLeft(), moves - 1) << "start " << start;
        Wait(1);
        EXPECT_FALSE(Tutorial().isTutorial);
        EXPECT_THAT(PressableButtons(), testing::Contains("Pause"));
    }
}

TEST_F(TutorialTest, TheFirstTalkHidesNeitherTheBoardNorTheGoalOnAnyScreen) {
    const Node& root = Engine::Current().SceneRoot();
    for (const glm::ivec2 size : {glm::ivec2(640, 1136), {1080, 2340}, {1536, 2048}}) {
        engine().SetScreenSize(size);
        StartStage(1, true);
        Wait(1);
        const Node& bubble = root.Child("talk_box/bubble");
        const Node& topBar = root.Child("top_bar/level");  // Its lowest row, under the moves and the goals.
        const Node& hammer = root.Child("C_Item1");
        const Node& bomb = root.Child("C_Item2");
        // Screen pixels per layout unit, taken from two boosters with the same parent. If they
        // stand 120 units and 240 pixels apart, the unit is 2.
        const float unit = (ScreenPointOf(bomb).x - ScreenPointOf(hammer).x) / (bomb.position.x - hammer.position.x);
        // A side of 1 gives the top edge of a node and -1 its bottom edge, since screen y grows
        // upwards and the node's point is its centre.
        const auto edge = [&](const Node& node, float side) {
            return ScreenPointOf(node).y + side * unit * node.size.y / 2;
        };
        // Row 0 is the top row, so its y is the greater one and the difference is positive.
        const float halfCell = (ScreenPointOf(0, 0).y - ScreenPointOf(0, 1).y) / 2;
        // The bubble may lie wholly under the lower edge of row 6 or wholly over the upper edge of
        // row 2; overlapping the rows between them fails both tests.
        const bool belowTheBoard = edge(bubble, 1) < ScreenPointOf(4, 6).y - halfCell;
        const bool aboveTheBoard = edge(bubble, -1) > ScreenPointOf(4, 2).y + halfCell;
        EXPECT_TRUE(belowTheBoard || aboveTheBoard) << size.x;
        EXPECT_LT(edge(bubble, 1), edge(topBar, -1)) << size.x;
        // Screen y starts at 0 at the bottom, so this keeps the bubble from running off the lower
        // edge.
        EXPECT_GT(edge(bubble, -1), 0) << size.x;
    }
}

// What a page says is beside the cells and controls it speaks of: neither the talk nor a button lies over one of them.
TEST_F(TutorialTest, NoTalkOrButtonOfAShippedPageCoversTheCellsOrControlsThatItShows) {
    const Node& root = Engine::Current().SceneRoot();
    // A copy, so that the loop does not depend on the tutorial's own list while it starts stage
    // after stage.
    const std::vector<TutorialInfo*> pages = Tutorial().List_TutoInfo;
    for (const glm::ivec2 size : {glm::ivec2(640, 1136), {1080, 2340}, {1536, 2048}}) {
        engine().SetScreenSize(size);
        for (const TutorialInfo* page : pages) {
            StartStage(page->m_Stage);
            // The run is given the same page as its first and last, so each page is examined by
            // itself, without making the moves of the pages before it.
            ASSERT_TRUE(Tutorial().Tutorial_Start(page->m_Stage, page->m_Page, page->m_Page));
            Wait(1);
            const Node& hammer = root.Child("C_Item1");
            const Node& bomb = root.Child("C_Item2");
            const float unit =
                (ScreenPointOf(bomb).x - ScreenPointOf(hammer).x) / (bomb.position.x - hammer.position.x);
            // Sizes are in layout units and points in pixels, so the size is scaled before the two
            // meet in one rectangle.
            const auto area = [&](const Node& node) { return Rect::Around(ScreenPointOf(node), unit * node.size); };
            const float cell = ScreenPointOf(1, 0).x - ScreenPointOf(0, 0).x;

            // A hidden button covers nothing, so only the boxes that this page shows are
            // collected.
            std::vector<const Node*> said;
            for (const std::string_view path : {"talk_box/bubble", "tutorial_next", "tutorial_skip"}) {
                if (root.Child(path).IsActiveInHierarchy()) said.push_back(&root.Child(path));
            }
            for (const BoardInfo& info : page->List_MaskBoard) {
                const glm::ivec2 at = info.coordinate;
                // A hair inside the cell, so that a box that only touches its edge passes.
                const Rect shown = Rect::Around(ScreenPointOf(at.x, at.y), Vec2(cell * 0.9f));
                for (const Node* box : said) {
                    EXPECT_FALSE(test::Overlap(area(*box), shown))
                        << box->name << " over cell " << at.x << "," << at.y << " of stage " << page->m_Stage
                        << " page " << page->m_Page << " at " << size.x << "x" << size.y;
                }
            }
            for (const TargetInfo& target : page->List_MaskTarget) {
                for (const TutorialTarget& entry : UI_ThreeMatch::Instance()->List_Tutorial_Target) {
                    // A page names a control only by index. The HUD's list ties stage, page and
                    // index together to the node itself, so all three have to agree.
                    if (entry.Stage != page->m_Stage || entry.Page != page->m_Page || entry.Index != target.index) {
                        continue;
                    }
                    // The offset and the bounds of a target are in layout units, like node sizes.
                    // The bounds are shrunk to nine tenths, again so that touching edges pass.
                    const Rect shown =
                        Rect::Around(ScreenPointOf(*entry.Obj) + unit * target.pos, unit * target.bound * 0.9f);
                    for (const Node* box : said) {
                        EXPECT_FALSE(test::Overlap(area(*box), shown))
                            << box->name << " over " << entry.Obj->name << " of stage " << page->m_Stage << " page "
                            << page->m_Page << " at " << size.x << "x" << size.y;
                    }
                }
            }
        }
    }
}

TEST_F(TutorialTest, TheButtonsFollowThePagesLeftTheTouchesAndWhatThePageDisables) {
    // The last page says "Got It!" and an earlier one "Next". Skip needs further pages and a page
    // that allows it. Where touches are asked for and Skip is shown, Next gives way; with Skip
    // disabled it comes back. A button that stands alone is centred.
    const struct {
        int pages;
        bool touches, noSkip, noNext;
        std::string next, skip;
    } cases[] = {
        {1, false, false, false, "centre Got It!", "hidden"},
        {1, true, false, false, "centre Got It!", "hidden"},
        {1, true, false, true, "hidden", "hidden"},
        {3, false, false, false, "right Next", "left Skip"},
        {3, false, true, false, "centre Next", "hidden"},
        {3, true, false, false, "hidden", "centre Skip"},
        {3, true, false, true, "hidden", "centre Skip"},
        {3, true, true, false, "centre Next", "hidden"},
        {3, true, true, true, "hidden", "hidden"},
    };
    int stage = kStage;
    for (const auto& [pages, touches, noSkip, noNext, next, skip] : cases) {
        // Added pages stay in the list, so each case takes a stage number of its own, from 998
        // down to 990. With a shared number, the pages of earlier cases would join the run.
        --stage;
        TutorialInfo& first = AddPage(touches, stage);
        first.m_DisableSkipBtn = noSkip;
        first.m_DisableNextBtn = noNext;
        for (int more = 1; more < pages; ++more) AddPage(false, stage);
        Begin(stage);
        const std::string page =
            fmt::format("{} pages, touches {}, no skip {}, no next {}", pages, touches, noSkip, noNext);
        EXPECT_EQ(Placing("tutorial_next"), next) << page;
        EXPECT_EQ(Placing("tutorial_skip"), skip) << page;
        // The light dimming belongs to pages with no button at all. In the sixth case Next is
        // hidden but Skip remains, so the normal dimming stays.
        const bool handsOn = next == "hidden" && skip == "hidden";
        EXPECT_EQ(Engine::Current().SceneRoot().Child("layer/light_dim").IsActive(), handsOn) << page;
        EXPECT_EQ(Engine::Current().SceneRoot().Child("layer/dim").IsActive(), !handsOn) << page;
    }
}

// Each control that a page lets the player press comes in front of the dimming itself, and goes back afterwards.
TEST_F(TutorialTest, APageWithTwoTouchableControlsLetsThePlayerPressBoth) {
    Node& hammer = Engine::Current().SceneRoot().Child("C_Item1");
    Node& bomb = Engine::Current().SceneRoot().Child("C_Item2");
    Node& boosters = *hammer.Parent();
    UI_ThreeMatch& hud = *UI_ThreeMatch::Instance();
    // The fields are stage, page, index and node; the indices 0 and 1 are those that
    // List_MaskTarget uses below.
    hud.List_Tutorial_Target.push_back({kStage, 0, 0, &hammer});
    hud.List_Tutorial_Target.push_back({kStage, 0, 1, &bomb});
    // All three boosters unlock at this stage, which is why C_Item3 is pressable too once the run
    // is over.
    Tutorial().TutorialItemUnlockStage = {kStage, kStage, kStage};
    TutorialInfo& page = AddPage();
    page.List_MaskTarget = {{.touch = true, .index = 0, .bound = Vec2(108)},
                            {.touch = true, .index = 1, .bound = Vec2(108)}};
    Begin();
    // Taken while the page holds the button in front of the dimming, to be compared with its place
    // after the return.
    const Vec2 hammerAt = ScreenPointOf(hammer);
    EXPECT_THAT(PressableButtons(), UnorderedElementsAre("C_Item1", "C_Item2", "tutorial_next"));

    Press("C_Item1");
    EXPECT_EQ(hud.SelectCashItem, static_cast<int>(CashItem::Hammer));
    Press("C_Item2");
    EXPECT_EQ(hud.SelectCashItem, static_cast<int>(CashItem::Bomb));
    // Pressing the selected booster again clears the selection, which -1 stands for.
    Press("C_Item2");
    EXPECT_EQ(hud.SelectCashItem, -1);

    Press("tutorial_next");
    Wait(1);
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_EQ(hammer.Parent(), &boosters);
    EXPECT_EQ(bomb.Parent(), &boosters);
    // Being back under the right parent is not enough: the order among the siblings has to be
    // restored as well.
    EXPECT_EQ(hammer.SiblingIndex(), 0);
    EXPECT_EQ(bomb.SiblingIndex(), 1);
    EXPECT_LT(glm::distance(ScreenPointOf(hammer), hammerAt), 0.01f) << "it was lifted where it stood";
    EXPECT_THAT(PressableButtons(), testing::IsSupersetOf({"C_Item1", "C_Item2", "C_Item3", "Pause"}));
}

TEST_F(TutorialTest, AMoveThatMeetsTheLastGoalEndsTheRunInsteadOfShowingTheNextPage) {
    AddPage(true);
    AddPage();
    // The marked swap clears exactly the three reds of the goal, so the stage is won while a page
    // is still to come.
    MatchManager::SubstituteStage(kStage, ParseSketch("goal Red 3; R R : R; : : : :"));
    StartStage(kStage, true);
    Move(3, 0, 2, 0);
    Wait(1);
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_FALSE(Engine::Current().SceneRoot().Child("layer").IsActive());
    Wait(5);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_result_window"));
}

TEST_F(TutorialTest, APageMoveThatRunsOutOfMovesShowsTheNextPageOnceTheStageGoesOn) {
    AddPage(true);
    const TutorialInfo& second = AddPage();
    // The marked swap spends the only move. The second page must then wait behind the continue
    // window instead of opening over it or getting lost.
    MatchManager::SubstituteStage(kStage, ParseSketch("moves 1; R R : R; : : : :; Y Y : Y"));
    StartStage(kStage, true);
    Move(3, 0, 2, 0);
    Settle();
    ASSERT_THAT(OpenWindowNames(), ElementsAre("game_continue_window"));
    EXPECT_FALSE(Engine::Current().SceneRoot().Child("layer").IsActive());

    Press("continue");
    Wait(platform::LocalAds::kRewardTime + 1);
    Press("ad_collect");  // The first continue costs an advertisement.
    Settle();
    // No move was left, so these five are what the continue gave.
    EXPECT_EQ(MovesLeft(), 5);
    EXPECT_TRUE(Tutorial().isTutorial);
    EXPECT_EQ(Tutorial().CurrentInfo, &second);
    EXPECT_THAT(PressableButtons(), ElementsAre("tutorial_next"));
}

TEST_F(TutorialTest, TwoQuickTapsSkipNoPageAndNextCanMakeTheMove) {
    AddPage();
    TutorialInfo& second = AddPage(true);
    second.m_DisableSkipBtn = true;
    AddPage();
    Begin();
    Press("tutorial_next");
    // No time passes between the two presses. If the second one counted, it would make the swap of
    // the second page and carry the run past it.
    Press("tutorial_next");
    Wait(1);
    EXPECT_EQ(Tutorial().CurrentInfo, &second);

    // On a page that marks a swap, Next makes that swap itself, which costs a move as the player's
    // own would: 20 becomes 19.
    Press("tutorial_next");
    Settle();
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(TutorialTest, ACombinationMadeByTheNextButtonFiresThePiecesOfItsPage) {
    TutorialInfo& page = AddPage();
    page.m_DisableSkipBtn = true;
    // The two marked cells hold the lineX and lineY pieces of the sketch below.
    page.List_MaskBoard = {{true, {1, 1}}, {true, {2, 1}}};
    MatchManager::SubstituteStage(kStage,
                                  ParseSketch("goal Line 9; goal Line_Line 9; R : Y :; : lineX lineY :; G : B :"));
    StartStage(kStage, true);
    // What the last touch of the player left behind.
    *Item::Swap_A = Cell(0, 0).m_item;
    *Item::Swap_B = Cell(0, 2).m_item;

    // The button has to point Swap_A and Swap_B at the cells of its own page, or the combination
    // would work on the stale pieces set above.
    Press("tutorial_next");
    Settle();
    EXPECT_EQ(MovesLeft(), 19);
    // Two line pieces take the Line goal from 9 to 7, and one combination takes Line_Line from 9
    // to 8.
    EXPECT_EQ(GoalLeft(MissionKind::Line), 7) << "both line pieces are consumed";
    EXPECT_EQ(GoalLeft(MissionKind::Line_Line), 8);
}

TEST_F(TutorialTest, SkippingEndsTheRunButKeepsTheBoosterUnlocked) {
    Tutorial().TutorialItemUnlockStage = {0, kStage, 0};
    AddPage();
    AddPage();
    Begin();
    Back();
    EXPECT_FALSE(Tutorial().isTutorial);
    // A cover of true means locked. Only the second booster names this stage, so only its cover is
    // off, although the run was cut short.
    EXPECT_THAT(GameData::LoadData()->gameAsset.CashItemCover, ElementsAre(true, false, true));
}

// A save made for the map as a player who has come this far has the boosters that the stages on the way unlocked.
TEST_F(TutorialTest, TheMapOfAPlayerFurtherOnHasTheBoostersOfTheStagesCleared) {
    Tutorial().TutorialItemUnlockStage = {7, 9, 12};
    // The stage that unlocks a booster counts once it is cleared: 6 is short of 7 and opens none,
    // 8 opens the first, and 12 reaches the last and opens all three.
    for (const auto& [cleared, covers] :
         {std::pair{6, std::array{true, true, true}}, {8, {false, true, true}}, {12, {false, false, false}}}) {
        // Locked again for each case, or the boosters opened by an earlier one would hide a
        // failure.
        Saved().gameAsset.CashItemCover = {true, true, true};
        OpenMap(cleared);
        EXPECT_THAT(Saved().gameAsset.CashItemCover, ElementsAre(covers[0], covers[1], covers[2])) << cleared;
    }
}

TEST_F(TutorialTest, NothingOfARunTurnsUpInTheNextStage) {
    AddPage().List_Seed = {ColorType::RED};
    AddPage();
    Begin();
    // Moves on to the second page, so the new stage starts in the middle of a run whose first page
    // had a seed for the refill.
    Press("tutorial_next");
    StartStage(ParseSketch("R R : R; : : : :"));
    Wait(1);
    EXPECT_FALSE(Tutorial().isTutorial || *Board::IsTutorialSeed);
    EXPECT_THAT(PressableButtons(), testing::Contains("Pause"));
}

}  // namespace
}  // namespace game
