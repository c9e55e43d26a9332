/*
 * Drives the world map as a player would: a test enters it at a chosen progress, presses, drags or
 * clears stages, and reads back what is visible. The fixture's helpers boil a stage button down to
 * a short string, and play a stage to its clear so that its result is waiting on the return. The
 * stage list, the game manager and the save are shared singletons, so a test may set them up
 * directly, but must do so before the entry that reads them. Waits and single frames stand between
 * an action and its check, because much of what is tested is an animation.
 */
#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "screens/map/StageItem.h"
#include "screens/map/StageItemManager.h"
#include "tests/screens/map/MapTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class WorldMapTest : public MapTest {
protected:
    static StageItemManager& Stages() { return *StageItemManager::Instance(); }
    static bool IsOnMap() { return GameManager::Instance()->GetGameState() == GAMESTATE::WorldMap; }

    /// The visible parts of a stage's button.
    static std::string Look(int stage) {
        // The lookup gives null for a stage that has no item in the list at the moment, so ask
        // only about stages in or near the view.
        const Node& button = Stages().FindStageToStageIndex(stage)->node();
        std::string look;
        // The order here is the order in the result: a locked stage with a box reads
        // "[locked][box]", a cleared one with two stars "[cleared]**". Each name is copied into a
        // std::string so that it can be joined with the brackets.
        for (const std::string part :
             {"locked", "current", "cleared", "box", "star_1/won", "star_2/won", "star_3/won"}) {
            if (button.Child(part).IsActiveInHierarchy()) look += part.starts_with("star") ? "*" : "[" + part + "]";
        }
        return look;
    }

    // Counts direct children that are active along with all their parents, so a hidden holder
    // gives 0.
    static int DecorationsShown(std::string_view holder) {
        return static_cast<int>(std::ranges::count_if(Ui(holder).Children(), &Node::IsActiveInHierarchy));
    }

    /// Clears a stage with one move, and leaves its result for the map.
    void Clear(int stage) {
        // Moving the fourth R one place to the left lines up three, which meets the goal of 3 at
        // once.
        Play("goal Red 3; R R : R; : : : :", stage);
        Move(3, 0, 2, 0);
        Wait(5);
        Press("game_result_window/close");
        WaitUntil(IsOnMap, "the return to the map");
    }
};

TEST_F(WorldMapTest, ButtonsShowProgressAndOnlyUnlockedOnesStartTheirStage) {
    // The argument is the last cleared stage: 7 and 8 are behind the player, 9 is the frontier and
    // 10 is still locked.
    EnterMap(8);
    EXPECT_EQ(Look(7), "[cleared]**");
    EXPECT_EQ(Look(8), "[cleared]***");
    EXPECT_EQ(Look(9), "[current]");
    EXPECT_EQ(Look(10), "[locked][box]");

    Use({"stage_10"});
    EXPECT_TRUE(IsOnMap());
    Use({"stage_8"});
    EXPECT_EQ(Match().m_StageIndex, 8);
    // Stage 8 has been started, so its windows are closed and the game is ended to get back to the
    // map before the play button is tried.
    Windows().CloseAll();
    GameManager::Instance()->GameEnd();
    Wait(1);
    Use({"world_map/play"});
    // The play button takes the frontier stage, 9, and not 8, which was played last.
    EXPECT_EQ(Match().m_StageIndex, 9);
}

TEST_F(WorldMapTest, TheWholeRoadScrollsByWithAFewButtons) {
    EnterMap(0);
    EXPECT_EQ(Look(1), "[current]");
    // A hundred drags of 650 units each are meant to be more than the road needs, so the list has
    // to stop at its end by itself.
    for (int fling = 0; fling < 100; ++fling) {
        Drag({60, 900}, {60, 250});
        Wait(0.3f);
    }
    Wait(2);
    EXPECT_THAT(PressableButtons(), Contains("stage_300"));
    // The road has 300 stages, yet fewer than 16 items exist at its end, so items must be reused
    // while scrolling and not be made one for each stage.
    EXPECT_LT(Stages().node().GetAllInChildren<StageItem>().size(), 16u);
}

TEST_F(WorldMapTest, ALaterStartShowsTheFrontierAndTheLastStageEndsThePlayButton) {
    EnterMap(300);
    // The new run has to bring stage 300 into view without any drag.
    Restart();
    Boot();
    Windows().CloseAll();
    EXPECT_THAT(PressableButtons(), Contains("stage_300"));
    Use({"world_map/play"});
    // With stage 300 cleared there is no further stage to start, so the press leaves the player on
    // the map.
    EXPECT_TRUE(IsOnMap());
}

TEST_F(WorldMapTest, AVisitGoesToTheStageJustPlayedOrClearedAndElseStaysWhereItWas) {
    const struct {
        // A 0 stands for no stage.
        int played, cleared;
        bool starsDue;
        // The stage that must have an item after the visit; 50 means that the list has not moved.
        int shown;
    } kCases[] = {
        {7, 0, false, 7},   // played: brought into view
        {0, 7, true, 7},    // cleared: scrolled to, stars and all
        {7, 0, true, 50},   // stars due, but of no stage
        {0, 7, false, 50},  // neither
    };
    EnterMap(50);
    for (const auto& c : kCases) {
        SCOPED_TRACE(fmt::format("played {}, cleared {}, stars {}", c.played, c.cleared, c.starsDue));
        // Puts the list back to 50, since an earlier case may have left it at 7.
        Stages().ListPostionSetting(50);
        Wait(0.5f);
        // Without stage 50 in the list at the start, finding it afterwards would not show that the
        // list stayed.
        ASSERT_NE(Stages().FindStageToStageIndex(50), nullptr);
        Stages().NowPlayStage = c.played;
        Stages().NowPlayEndStage = c.cleared;
        Stages().IsGameEndAction = c.starsDue;
        // Switching the node off and on stands for leaving the map and coming back, so the three
        // values above must be set before it.
        Stages().node().SetActive(false);
        Stages().node().SetActive(true);
        Wait(2);
        EXPECT_NE(Stages().FindStageToStageIndex(c.shown), nullptr);
        // Stages 7 and 50 are too far apart to be in the list together, so the one that is not
        // expected must be gone.
        EXPECT_EQ(Stages().FindStageToStageIndex(c.shown == 50 ? 7 : 50), nullptr);
        // Matters for the second case, where the stars are due and shown, which must take the flag
        // back. The third case may keep it, as its stars belong to no stage.
        EXPECT_FALSE(Stages().IsGameEndAction && c.shown == 7) << "the stars were shown";
    }
}

TEST_F(WorldMapTest, StarsOfAClearBlockTheButtonsUntilTheyAreShownOrInterrupted) {
    EnterMap(2);
    Clear(3);
    // Throws away the sounds of the clear itself, so that the count below holds only what the map
    // plays.
    TakeSounds();
    Wait(0.2f);
    // After 0.2 seconds the stars are still being shown, so this press must do nothing although
    // stage 4 is already open.
    Press("stage_4");
    EXPECT_TRUE(IsOnMap());
    Wait(1);
    EXPECT_EQ(std::ranges::count(TakeSounds(), "star_c"), 3);
    EXPECT_EQ(Look(4), "[current]");
    EXPECT_TRUE(GameManager::Instance()->IsTouch);

    Clear(4);
    Wait(0.2f);
    ASSERT_FALSE(GameManager::Instance()->IsTouch);
    // A press on the play button cuts the stars short, and touch is given back at once instead of
    // when they end.
    Press("world_map/play");
    EXPECT_TRUE(GameManager::Instance()->IsTouch);
}

TEST_F(WorldMapTest, EachEntryOpensOneOfThePromptsThatAreDue) {
    EnterMap(19);
    SkipTime(24h);
    // The hour matters to the last checks: the hot_time sign shows at 11:30 and is gone at 13:00.
    SkipToTimeOfDay(11h + 30min);
    Saved().gameInfo.currentStage = 21;
    // The progress was written straight into the save, so the list has to be built again to follow
    // it.
    Stages().Init(true);
    for (int seen = 0; seen < 11; ++seen) TimeManager::Instance()->SetAdRemove(false);

    // All four are due together, but an entry opens just one, in this order. The fifth entry then
    // finds nothing left.
    for (const char* prompt : {"ad_reward_window", "daily_reward_window", "rate_window", "ad_free_window"}) {
        Reenter();
        EXPECT_THAT(OpenWindowNames(), ElementsAre(prompt));
    }
    Reenter();
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
    EXPECT_TRUE(Shows("currency_bar/hot_time"));
    SkipToTimeOfDay(13h);
    Reenter();
    EXPECT_FALSE(Shows("currency_bar/hot_time"));
}

TEST_F(WorldMapTest, NobodyIsAskedForARatingFromStage100On) {
    // The entry at stage 21 in the test above brings up the rating window; from 100 on the same
    // entry stays quiet.
    EnterMap(100);
    Reenter();
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
}

TEST_F(WorldMapTest, ADecorationIsAnnouncedAheadOfAnyPromptAndThenFliesIn) {
    EnterMap(9);
    EXPECT_EQ(DecorationsShown("stage_list/decorations"), 0);
    // A day later other prompts may be due too, and the announcement must still be the one window
    // that opens.
    SkipTime(24h);
    Clear(10);
    Settle();
    EXPECT_THAT(OpenWindowNames(), ElementsAre("background_get_window"));

    Back();
    Wait(0.8f);
    EXPECT_TRUE(Shows("stage_list/flyer"));
    // While the icon is in flight the decoration itself stays hidden, or it would be seen twice.
    EXPECT_EQ(DecorationsShown("stage_list/decorations"), 0);
    Vec2 landing{0};
    // Keeps the size from the last frame in which the icon is visible, which is its size on
    // landing. The limit of 120 frames ends the loop if it never lands.
    for (int frame = 0; Shows("stage_list/flyer") && frame < 120; ++frame, Step())
        landing = Ui("stage_list/flyer").size;
    Wait(1.5f);
    EXPECT_FALSE(Shows("stage_list/flyer"));
    EXPECT_EQ(DecorationsShown("stage_list/decorations"), 1);

    // The icon grows into the picture's own size, whatever size the map lays the picture out at.
    const std::vector<Node*> decorations = Ui("stage_list/decorations").Children();
    const auto shown = std::ranges::find_if(decorations, &Node::IsActiveInHierarchy);
    const Vec2 picture = (*shown)->Require<Image>().sprite->size;
    ASSERT_NE(picture, (*shown)->size) << "a decoration whose two sizes differ shows the fault";
    // The margin of 2 allows for the last visible frame falling just short of the full size.
    EXPECT_NEAR(landing.x, picture.x, 2);
    EXPECT_NEAR(landing.y, picture.y, 2);

    Play("goal Red 30; R R : R; : : : :", 3);
    EXPECT_EQ(DecorationsShown("garden/board_meadow"), 1);
}

TEST_F(WorldMapTest, CoinsRollUpInStepsAndEndOnTheTrueTotal) {
    EnterMap(1);
    Wealth().AddCoin(1000);
    // Lets the first credit finish counting, so that the next one starts from a settled 1,000.
    Wait(1);
    std::vector<std::string> shown;
    Wealth().AddCoin(30);
    // The first look comes before any frame is stepped, because the credit changes the figure at
    // once. A text is noted only when it differs from the one before.
    for (int frame = 0; frame < 6; ++frame, Step()) {
        if (shown.empty() || shown.back() != Words("coins/amount")) shown.push_back(Words("coins/amount"));
    }
    // The figure rises by 20 and overshoots, 1000 to 1020 to 1040, and then the true total
    // replaces it. Only that last text has the thousands separator.
    EXPECT_THAT(shown, ElementsAre("1020", "1040", "1,030"));
    EXPECT_EQ(Ui("coins/amount").Require<Text>().FontSize(), 30);

    // A credit while another is being counted rolls the same figure on from its own start, two steps a frame while
    // both count, and both end on the true total.
    Wealth().AddCoin(1000);
    Step(2);
    shown.clear();
    Wealth().AddCoin(1000);
    for (int frame = 0; frame < 8; ++frame, Step()) {
        if (shown.empty() || shown.back() != Words("coins/amount")) shown.push_back(Words("coins/amount"));
    }
    // The second credit starts from 2030, and its first step of 200 shows 2230. Both counts then
    // add 200 a frame, giving 2630 and 3030, before the formatted total ends it.
    EXPECT_THAT(shown, ElementsAre("2230", "2630", "3030", "3,030"));
    EXPECT_EQ(Ui("coins/amount").Require<Text>().FontSize(), 30);
}

TEST_F(WorldMapTest, StarsBuyTwoDifferentBoostersAtARisingPrice) {
    EnterMap(1);
    // Four stars are one short of the first price of 5, so the button opens nothing.
    Wealth().AddStar(4);
    Use({"star_exchange"});
    EXPECT_THAT(OpenWindowNames(), IsEmpty());

    Wealth().AddStar(2);
    Use({"star_exchange", "open", "collect"});
    EXPECT_THAT(Boosters(), UnorderedElementsAre(2, 3, 3));
    // Of the 6 stars 5 are spent, which leaves 1, and the next exchange costs 7.
    EXPECT_EQ(Words("currency_bar/star_exchange/amount"), "1/7");
}

TEST_F(WorldMapTest, TheFanSwitchesSoundAndSurvivesBeingReopenedWhileItCloses) {
    EnterMap(1);
    Use({"gear"});
    Press("gear");
    // The next press on the gear falls into the closing movement, and the fan must still end up
    // open with its buttons working.
    Wait(0.1f);
    Use({"gear", "fan/music", "fan/sound"});
    EXPECT_TRUE(Shows("fan/music/off"));
    EXPECT_FALSE(SoundManager::Instance()->isBGMPlaying);
    Use({"fan/options"});
    EXPECT_THAT(OpenWindowNames(), ElementsAre("option_window"));
    EXPECT_FALSE(Shows("menu/fan"));

    Restart(true);
    Boot();
    // Both switches were turned off in the run before, so they must have come back from the save.
    EXPECT_FALSE(SoundManager::Instance()->isBGM);
    EXPECT_FALSE(SoundManager::Instance()->isEffect);
}

}  // namespace
}  // namespace game
