/*
 * Checks what the HUD shows during a stage: moves, score and stars, goals, praise and other
 * notices, flying icons, and the room left for the board. Most tests start a board, call the HUD
 * directly or make a match, and then sample the scene at chosen times, because the display runs
 * behind the game's own counts. Two tests compare sprites instead, so that goal pictures exist and
 * match the drawings on the board. The waits are tuned to the lengths of the animations, so a
 * change of timing in the HUD can fail a test whose final values are still right.
 */
#include <glm/glm.hpp>

#include "engine/base/EnumNames.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "screens/hud/GoalItem.h"
#include "screens/widgets/AtlasManager.h"
#include "screens/widgets/loops/ScaleLoop.h"
#include "tests/screens/PlayScreenTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class HudTest : public PlayScreenTest {
protected:
    // Praise, notices and floating scores are children of the overlay while they last, so its
    // child count tells how many are in the air.
    static int Floating() { return Find("display/overlay").ChildCount(); }
    static bool MovesAlarm() { return Find("move_alarm").Require<ScaleLoop>().IsEnabled(); }
    static std::vector<bool> LitStars() { return {Shows("mark_1/lit"), Shows("mark_2/lit"), Shows("mark_3/lit")}; }

    /// The frames from launch to landing.
    int FlightTime(const std::function<Routine(Action)>& flight) {
        // The landing callback writes to this local by reference, so the method has to wait for it
        // before returning; the wait is limited to 5.
        bool landed = false;
        const auto start = Time::Frame();
        Match().StartRoutine(flight([&] { landed = true; }));
        WaitUntil([&] { return landed; }, "the landing", 5);
        // Both the launch frame and the landing frame count: a launch in frame 100 that lands in
        // frame 135 gives 36.
        return static_cast<int>(Time::Frame() - start) + 1;
    }
};

TEST_F(HudTest, TheLastFiveMovesRaiseTheAlarmUntilMoreAreAdded) {
    // Six moves are one above the alarm's limit, so a single match crosses it.
    PlayBoard("moves 6");
    EXPECT_EQ(TextOf("move_count"), "6");
    EXPECT_FALSE(MovesAlarm());

    MatchReds();
    WaitUntil([] { return MovesLeft() == 5; }, "the move");
    EXPECT_EQ(TextOf("move_count"), "6") << "the number changes at the end of the pulse";
    Wait(0.4f);
    EXPECT_EQ(TextOf("move_count"), "5");
    EXPECT_TRUE(MovesAlarm());
    EXPECT_THAT(TakeSounds(), Not(Contains("5move_reminder")));
    Wait(0.2f);
    EXPECT_THAT(TakeSounds(), Contains("5move_reminder"));

    // 5 + 3 = 8 lies above the limit again, so the alarm has to stop and leave its node upright,
    // not tilted in mid-swing.
    MissionManager::Instance()->MoveAddCnt(MissionManager::MoveAddType::Continue, 3);
    EXPECT_EQ(TextOf("moves_added/amount"), "+3");
    Wait(2);
    EXPECT_EQ(TextOf("move_count"), "8");
    EXPECT_FALSE(MovesAlarm());
    EXPECT_EQ(Find("move_alarm").rotation, 0);
}

TEST_F(HudTest, EndlessMovesShowAsInfinity) {
    PlayBoard("moves 9");
    Hud().MoveCountSetting(9, true);
    EXPECT_TRUE(Shows("infinity"));
    EXPECT_EQ(TextOf("move_count"), "");

    Hud().MoveCountSetting(9, false);
    Wait(0.2f);
    EXPECT_FALSE(Shows("infinity"));
    EXPECT_EQ(TextOf("move_count"), "9");
}

TEST_F(HudTest, TheScoreCountsUpAndLightsEachStarAtItsThreshold) {
    PlayBoard("set scoreStar1 1000 scoreStar2 3000 scoreStar3 4000");
    const float width = Find("score_fill").size.x;
    // The marks sit at their share of the third threshold, measured from the bar's centre. 1000 of
    // 4000 is a quarter, so -width/2 + width/4 = -width/4; 3000 of 4000 gives +width/4 in the same
    // way.
    EXPECT_FLOAT_EQ(Find("mark_1").position.x, -width / 4);
    EXPECT_FLOAT_EQ(Find("mark_2").position.x, width / 4);

    const Image& bar = Find("score_fill").Require<Image>();
    Hud().ScoreUpdate(900);
    Wait(0.15f);
    // Taken while the bar is still on its way to 900. One frame after the next gain the fill must
    // be larger, which a restart from zero would not manage.
    const float halfway = bar.fillAmount;
    Hud().ScoreUpdate(2999);
    Step();
    EXPECT_GT(bar.fillAmount, halfway) << "a second gain goes on from what is shown";
    Wait(0.4f);
    // 2999 is one point short of the second star, so this also checks that the threshold is not
    // rounded.
    EXPECT_EQ(TextOf("points/score_text"), "2,999");
    EXPECT_THAT(LitStars(), ElementsAre(true, false, false));

    Hud().ScoreUpdate(4000);
    Wait(0.4f);
    EXPECT_THAT(LitStars(), ElementsAre(true, true, true));
    EXPECT_EQ(bar.fillAmount, 1);
}

TEST_F(HudTest, PraiseBeginsAtFourAndEveryNoticeClearsItselfAway) {
    PlayBoard("moves 9");
    // A combo of three is refused and must add nothing to the overlay, which the count of seven
    // below relies on.
    EXPECT_FALSE(Hud().SetComboText(3));
    for (const int combo : {4, 8, 12}) EXPECT_TRUE(Hud().SetComboText(combo));
    EXPECT_THAT(TakeSounds(), ElementsAre("compose_well_done", "compose_amazing", "compose_follow me"));

    Hud().SetShuffling();
    Hud().SetBonusTime();
    Hud().MoveWarning();
    Hud().ScoreText(60, Vec3(0), static_cast<int>(ColorType::Rnd));
    // Three praises, the shuffle, the bonus time, the move warning and one score make seven.
    EXPECT_EQ(Floating(), 7);
    Wait(3);
    EXPECT_EQ(Floating(), 0);
}

// A floating score is readable from its first frame: it swells from its full size and settles back to it.
TEST_F(HudTest, AFloatingScoreSwellsFromItsFullSizeAndSettlesBack) {
    PlayBoard("moves 9");
    Hud().ScoreText(60, Vec3(0), static_cast<int>(ColorType::RED));
    // The newest child is the last one. The reference is read again after 0.5 and 0.8 seconds, so
    // the number has to stay alive that long.
    const Node& number = *Find("display/overlay").Children().back();
    std::vector<float> sizes{number.scale.x};
    for (const float at : {0.5f, 0.3f}) {
        Wait(at);
        sizes.push_back(number.scale.x);
    }
    EXPECT_THAT(sizes, ElementsAre(1, testing::FloatNear(1.2f, 0.02f), testing::FloatNear(1, 0.02f)));
}

TEST_F(HudTest, AGoalCountsDownOnlyAsItsIconsLand) {
    PlayBoard("goal Blue 4; goal Red 3");
    EXPECT_FALSE(Shows("display/goal_3"));
    MatchReds();
    // The mission is credited with all three pieces before their icons arrive, so the label still
    // has its whole countdown ahead.
    WaitUntil([] { return GoalLeft(MissionKind::Red) == 0; }, "the credit");

    std::vector<std::string> shown;
    WaitUntil(
        [&] {
            const std::string count = TextOf("display/goal_2/count");
            // Noting a text when it differs from the last one turns many frames into a short list.
            // The third landing swaps the number for the tick, so "0" does not appear in it.
            if (shown.empty() || shown.back() != count) shown.push_back(count);
            return Shows("display/goal_2/tick");
        },
        "the last landing", 2);
    EXPECT_THAT(shown, ElementsAre("3", "2", "1"));
    EXPECT_FALSE(Shows("display/goal_2/count"));
    EXPECT_EQ(TextOf("display/goal_1/count"), "4");
}

TEST_F(HudTest, FoodAndStelesShowOffBeforeTheyFly) {
    PlayBoard("moves 9");
    Node& cell = Cell(0, 0).node();
    // The plain flight of 36 frames is the base: the food adds 54 frames of showing off before it
    // and takes 90 in all.
    EXPECT_EQ(
        FlightTime([&](Action done) { return Hud().GetMissionItemAnim(cell, 0, MissionKind::Red, 0, false, done); }),
        36);
    EXPECT_EQ(
        FlightTime([&](Action done) { return Hud().GetMissionItemAnim(cell, 0, MissionKind::Parfait, 0, true, done); }),
        54 + 36);
    EXPECT_NEAR(FlightTime([&](Action done) {
                    return Hud().GetMissionItemAnim_Stele(cell, 0, MissionKind::Stele, 0, true, 2, done);
                }),
                48 + 43, 2);
    EXPECT_THAT(TakeSounds(), Contains("object_down"));
}

TEST_F(HudTest, EveryKindOfGoalHasAPictureThatGleamsUpToStageTwenty) {
    for (const int stage : {20, 21}) {
        PlayBoard("moves 9", stage);
        EXPECT_EQ(Shows("display/goal_1/highlight"), stage == 20);
    }
    for (const MissionKind kind : EnumValues<MissionKind>()) {
        // The pointer is turned into a bool, so that None, which must have no sprite, is checked
        // by the same comparison as the other kinds.
        const bool found = AtlasManager::Instance()->GetSprite(GoalItem::GetMissionSpriteName(kind));
        EXPECT_EQ(found, kind != MissionKind::None) << EnumName(kind);
    }
}

/// The mean colour of a sprite's paint, each pixel weighted by its cover; with `floor`, of the sprite laid over that
/// one.
glm::vec3 MeanPaint(const engine::Sprite& sprite, const engine::Sprite* floor = nullptr) {
    const auto region = [](const engine::Sprite& of) {
        const engine::Bitmap page = of.texture->LoadPixels();
        // The corners are sorted first, since a sprite's uv may run backwards, and rounded to
        // whole pixels. The loops leave out the far edge, so neighbouring sprites on the page do
        // not mix in.
        const glm::ivec2 from = glm::round(glm::min(of.uv.min, of.uv.max) * glm::vec2(page.width, page.height));
        const glm::ivec2 to = glm::round(glm::max(of.uv.min, of.uv.max) * glm::vec2(page.width, page.height));
        std::vector<glm::vec4> pixels;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                const std::uint8_t* p = page.At(x, y);
                pixels.emplace_back(p[0], p[1], p[2], p[3]);
            }
        }
        return pixels;
    };
    std::vector<glm::vec4> pixels = region(sprite);
    if (floor) {
        const std::vector<glm::vec4> under = region(*floor);
        EXPECT_EQ(under.size(), pixels.size()) << floor->name << " and " << sprite.name << " differ in size";
        // A difference in size is reported above but does not stop the function, so the loop keeps
        // to the shorter list.
        for (std::size_t i = 0; i < std::min(pixels.size(), under.size()); ++i) {
            // The colours are taken as already multiplied by their cover, so the floor is added in
            // the share left open: nothing at alpha 255, all of it at alpha 0.
            pixels[i] += under[i] * (1 - pixels[i].a / 255);
        }
    }
    glm::vec4 sum(0);
    for (const glm::vec4& pixel : pixels) sum += pixel;
    // Dividing by the summed cover undoes that multiplication. A pixel of red 50 at alpha 128
    // counts as 50 / 128 * 255, about 100, and empty pixels change nothing. A sprite without any
    // cover gives black instead of a division by zero.
    return sum.a > 0 ? glm::vec3(sum) / sum.a * 255.f : glm::vec3(0);
}

// A goal's picture is the piece or panel that the board draws for it: the same drawing in the same colours, for the
// look that the thing first has on the board. A second drawing of it would drift apart in colour and shape.
TEST_F(HudTest, EveryGoalLooksLikeWhatTheBoardDrawsForIt) {
    struct Counterpart {
        MissionKind kind;
        std::string_view onBoard;
        std::string_view floor = {};  ///< What the board shows through it, for a cage that is open in the middle.
    };
    const Counterpart counterparts[] = {
        {MissionKind::Red, "piece_red"},
        {MissionKind::Yellow, "piece_yellow"},
        {MissionKind::Green, "piece_green"},
        {MissionKind::Blue, "piece_blue"},
        {MissionKind::Purple, "piece_purple"},
        {MissionKind::Orange, "piece_orange"},
        {MissionKind::Donut, "donut"},
        {MissionKind::Spiral, "spiral"},
        {MissionKind::Bread, "bread_1"},
        {MissionKind::LollyCage, "lolly_cage_1", "floor_0"},
        {MissionKind::IceCage, "ice_cage_1", "floor_0"},
        {MissionKind::Bottle, "bottle_cage_1", "floor_0"},
        {MissionKind::S_Tree, "s_tree_1"},
        {MissionKind::Line, "line_x"},
        {MissionKind::Cross, "line_c"},
        {MissionKind::Bomb, "bomb"},
        {MissionKind::Rainbow, "rainbow"},
        {MissionKind::Wafer, "wafer_1"},
        {MissionKind::StrawberryCake, "food_1"},
        {MissionKind::ChocolatePiece, "food_2"},
        {MissionKind::MintCake, "food_3"},
        {MissionKind::Parfait, "food_4"},
        {MissionKind::WhiteCake, "food_5"},
        {MissionKind::Hamburger, "food_6"},
        {MissionKind::Bear, "bear_orange"},
        {MissionKind::IceCream, "ice_cream_1"},
        {MissionKind::Jam, "jam_0"},
        {MissionKind::Stele, "stele_3"},
    };
    const engine::Resources& resources = engine().resources();
    for (const Counterpart& pair : counterparts) {
        const engine::Sprite* icon =
            resources.FindSprite(engine::Atlas::Interface, GoalItem::GetMissionSpriteName(pair.kind));
        const engine::Sprite* drawn = resources.FindSprite(engine::Atlas::Match, pair.onBoard);
        // Both sprites are dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(icon && drawn) << EnumName(pair.kind);
        const engine::Sprite* floor =
            pair.floor.empty() ? nullptr : resources.FindSprite(engine::Atlas::Match, pair.floor);
        const glm::vec3 apart = glm::abs(MeanPaint(*icon) - MeanPaint(*drawn, floor));
        // The channel that differs most decides: differences of 4, 9 and 14 pass, while 0, 0 and
        // 15 fail. Means compare colour and not shape.
        EXPECT_LT(std::max({apart.r, apart.g, apart.b}), 15.f)
            << EnumName(pair.kind) << ": " << icon->name << " against " << pair.onBoard << " is " << apart.r << " "
            << apart.g << " " << apart.b << " apart";
    }
}

TEST_F(HudTest, NothingInTheAirReachesTheNextStage) {
    // Chosen so that the restart has much to clear: one match brings the moves to the alarm's
    // five, the goal from 30 to 27, and a score against very low star thresholds.
    PlayBoard("moves 6; goal Red 30; set scoreStar1 10 scoreStar2 20 scoreStar3 30");
    MatchReds();
    WaitUntil([] { return GoalLeft(MissionKind::Red) == 27; }, "the credit");
    bool called = false;
    // The callback must stay silent after the restart, since it belongs to the stage that was
    // left.
    Hud().MovePlusAni(5, [&] { called = true; });
    Hud().StartRoutine(Hud().StageClearEvent());

    Match().StartGame(1);
    EXPECT_EQ(Floating(), 0);
    Wait(2);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Shows("moves_added") || Shows("stage_clear") || MovesAlarm());
    EXPECT_EQ(TextOf("display/goal_1/count"), "30");
    EXPECT_EQ(TextOf("points/score_text"), "0");
    EXPECT_THAT(LitStars(), ElementsAre(false, false, false));
}

TEST_F(HudTest, AFullBoardFitsBetweenTheBarsOnEveryScreen) {
    for (const glm::ivec2 size : {glm::ivec2(640, 1136), {1080, 2340}, {1536, 2048}}) {
        engine().SetScreenSize(size);
        Play(".........;.........;.........;.........;.........;.........;.........;.........;.........");
        // Screen y grows upwards and row 0 is the top row, so the difference is positive.
        const float halfCell = (ScreenPointOf(0, 0).y - ScreenPointOf(0, 1).y) / 2;
        // Screen pixels per interface unit: two buttons 100 units apart that appear 150 pixels
        // apart give 1.5.
        const float unit = (ScreenPointOf(Find("C_Item2")).x - ScreenPointOf(Find("C_Item1")).x) /
                           (Find("C_Item2").position.x - Find("C_Item1").position.x);
        // A side of -1 gives the lower edge of a node and 1 the upper one, taking its screen point
        // as its centre.
        const auto edge = [&](std::string_view name, float side) {
            return ScreenPointOf(Find(name)).y + side * unit * Find(name).size.y / 2;
        };
        constexpr float kTallestBanner = 100;
        // The upper edge of the top row has to stay below the level bar by the height of the
        // tallest banner as well.
        EXPECT_LT(ScreenPointOf(4, 0).y + halfCell, edge("top_bar/level", -1) - kTallestBanner * unit) << size.x;
        EXPECT_GT(ScreenPointOf(4, 8).y - halfCell, edge("tray", 1)) << size.x;
    }
}

}  // namespace
}  // namespace game
