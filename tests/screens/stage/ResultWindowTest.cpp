/*
 * Checks what the result window pays, shows and does after a clear. The fixture does not play to
 * the end: it sets a score and forces the match into its cleared state, which opens the window.
 * Pay is stored at that moment, while stars, coins and counters catch up over the next seconds, so
 * the tests read the save first and the texts after a wait. Buttons pressed during that show are
 * held until it ends, except replay, which acts straight away.
 */
#include "core/tables/TableDataManager.h"
#include "engine/ui/Button.h"
#include "screens/map/BackgroundManager.h"
#include "screens/widgets/loops/ScaleLoop.h"
#include "tests/screens/PlayScreenTest.h"
#include "tests/support/Layout.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

class ResultWindowTest : public PlayScreenTest {
protected:
    /// Clears the stage, and returns as the window opens. The stars cost 1,000, 2,000 and 3,000.
    void Clear(int stage, int score) {
        PlayBoard("set scoreStar1 1000 scoreStar2 2000 scoreStar3 3000", stage);
        // The score has to be in place before the state changes, since the stars and the pay are
        // worked out from it on the clear.
        Match().GameScore = score;
        Match().SetMatchState(MatchState::GameClear);
    }

    // Four seconds let the stars and coins finish, so the button acts at once and is not held
    // back.
    void LeaveBy(std::string_view button) {
        Wait(4);
        Press(button);
        Wait(1);
        Settle();
    }
};

TEST_F(ResultWindowTest, OnlyStarsWonForTheFirstTimePay) {
    struct Case {
        // The score is that of one play, while coins and stars are the totals stored after it. The
        // counter is what this play alone added.
        int score, coins, stars;
        std::string counter, piggyBank;
    };
    // The clear itself is worth one star, even at score 0, and pays 5 coins. 1999 still gives one
    // star and adds nothing. 3000 adds the second and third star for 25 more, 30 in all. 2000
    // stays below the best of three stars, so it pays nothing again.
    for (const Case& play : {Case{0, 5, 1, "+5", "100\n/3,000"},
                             {1999, 5, 1, "+0", "100\n/3,000"},
                             {3000, 30, 3, "+25", "300\n/3,000"},
                             {2000, 30, 3, "+0", "300\n/3,000"}}) {
        SCOPED_TRACE(play.score);
        Clear(1, play.score);
        // Read as soon as the window opens, before any coin has landed on screen, so the pay must
        // already be saved by then.
        const GameAsset stored = GameData::LoadData()->gameAsset;
        EXPECT_EQ(stored.MyGold, play.coins);
        EXPECT_EQ(stored.MyStar, play.stars);
        // The piggy bank gets 100 for each star won for the first time.
        EXPECT_EQ(stored.MyReservesGold, 100 * play.stars);

        Wait(4);
        EXPECT_EQ(TextOf("tally/gold"), play.counter);
        EXPECT_EQ(TextOf("bonuses/piggy_bank/amount"), play.piggyBank);
        EXPECT_EQ(Shows("star_2/star"), play.score >= 2000);
        EXPECT_EQ(Shows("star_3/star"), play.score >= 3000);
        // The coin bonus can be pressed only after a play that paid coins.
        EXPECT_EQ(Find("ad_coins").Require<Button>().interactable, play.counter != "+0");
    }
    // The last play scored 2000 with two stars, yet the record keeps the best score and the best
    // number of stars.
    EXPECT_EQ(GameData::SSD_Load(1)->m_bestScore, 3000);
    EXPECT_EQ(GameData::SSD_Load(1)->m_bestStartCnt, 3);
}

TEST_F(ResultWindowTest, ThePiggyBankFillsAsTheCoinsLand) {
    Boot();
    // Three stars add 300, and 2850 + 300 would pass the limit of 3,000. The text therefore goes
    // from 2,850 to 2,950 with the first coin and ends at a full 3,000, where the limit is no
    // longer written below.
    Assets().AddReservesCoin(2850);
    Clear(1, 3000);
    EXPECT_EQ(TextOf("bonuses/piggy_bank/amount"), "2,850\n/3,000");
    Wait(2.3f);
    EXPECT_EQ(TextOf("bonuses/piggy_bank/amount"), "2,950\n/3,000");
    Wait(2);
    EXPECT_EQ(TextOf("bonuses/piggy_bank/amount"), "3,000");
    EXPECT_THAT(TakeSounds(), IsSupersetOf({"star1", "star2", "star3", "coin"}));
}

TEST_F(ResultWindowTest, TheTitleNamesTheLevelAndAFullBankKeepsItsPulseAsCoinsLand) {
    // The title is written the same in every language.
    Boot();
    TableDataManager::Instance()->SetCurrentLanguage(Language::KO);
    Assets().AddReservesCoin(3000);
    Clear(12, 3000);
    EXPECT_EQ(TextOf("game_result_window/title"), "Level 12");

    // Three coins land on a bank that is full already: its pulse runs on without starting over.
    const Node& pig = Find("bonuses/piggy_bank/picture");
    float widest = 0;
    Vec2 before = pig.scale;
    // Takes the largest change of the picture's scale between two neighbouring frames, over 300
    // frames that cover the landing of the three coins. A steady pulse changes a little at a time,
    // while a restart shows as one big jump.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        Step();
        widest = std::max(widest, std::abs(pig.scale.x - before.x));
        before = pig.scale;
    }
    // Without a running pulse the change would be 0, and the check below would pass for nothing.
    EXPECT_TRUE(pig.Require<ScaleLoop>().IsEnabled());
    EXPECT_LT(widest, 0.03f) << "a pulse that starts over jumps back to its smallest size";
}

// Each bonus tile shows its picture over its amount; the piggy bank's amount takes two lines, and its picture pulses
// once the bank is full. Neither may lie over the other, nor the amount over the tile's rim, on any screen.
TEST_F(ResultWindowTest, NoBonusAmountLiesOverItsPicture) {
    for (const glm::ivec2 size : {glm::ivec2(640, 1136), {1080, 2340}, {1536, 2048}}) {
        // Starting from 0 the bank ends at 300 with its two lines of text, and starting from 3000
        // it is full and its picture pulses.
        for (const int saved : {0, 3000}) {
            SCOPED_TRACE(fmt::format("{}x{}, {} coins saved", size.x, size.y, saved));
            // Set before the boot, so that the screens are built for this size.
            engine().SetScreenSize(size);
            Boot();
            Assets().AddReservesCoin(saved);
            Clear(1, 3000);
            for (int look = 0; look < 6; ++look) {
                // The first look waits until all has landed. The other five follow 0.1 seconds
                // apart, to catch the pulsing picture at different sizes.
                Wait(look == 0 ? 4.f : 0.1f);
                for (const std::string_view tile : {"exchange", "piggy_bank", "ad_coins", "ad_gift"}) {
                    const Node& bonus = Find(fmt::format("bonuses/{}", tile));
                    const Rect picture = test::Extent(bonus.Child("picture"));
                    const Rect amount = test::Extent(bonus.Child("amount"));
                    EXPECT_FALSE(test::Overlap(picture, amount))
                        << tile << " overlaps by " << picture.Intersection(amount).Size().y;
                    // The tile's rim, in interface units, keeps its size however the tile is stretched.
                    const Node& plate = bonus.Child("tile");
                    const Rect plateArea = test::Extent(plate);
                    // The height on screen divided by the tile's own height gives the screen size
                    // of one interface unit. A tile 100 units high drawn 150 high has a unit of
                    // 1.5, and a rim of 6 units then covers 9.
                    const float unit = plateArea.Size().y / plate.Bounds().Size().y;
                    // The rim is 6 units wide at both sides, 15 at the edge with the lower y and 5
                    // at the opposite one.
                    const Rect face{plateArea.min + Vec2(6, 15) * unit, plateArea.max - Vec2(6, 5) * unit};
                    const Rect lines = test::InkExtent(bonus.Child<Text>("amount"));
                    // The intersection equals the text's own area only if the text lies wholly
                    // inside the face.
                    EXPECT_TRUE(lines.Intersection(face) == lines)
                        << tile << "'s amount reaches " << (face.min.y - lines.min.y) / unit << " units into the rim";
                }
            }
        }
    }
}

TEST_F(ResultWindowTest, OfTheButtonsPressedTooEarlyTheLastRunsAfterTheLastStar) {
    Clear(1, 3000);
    Wait(0.5f);
    // Both presses come before the last star. The later one replaces the earlier, so only "next"
    // is carried out.
    Back();
    Press("next");
    Wait(1.2f);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_result_window"));
    WaitForWindow(WindowIds::mission_window);
    // Stage 2 shows that it was "next" that ran.
    EXPECT_EQ(Match().m_StageIndex, 2);
}

TEST_F(ResultWindowTest, ReplayDoesNotWaitAndOverridesAButtonThatDoes) {
    Clear(1, 0);
    Wait(0.5f);
    Press("next");
    Wait(0.35f);  // The star lands while the window is on its way out.
    Press("game_result_window/replay");
    WaitForWindow(WindowIds::mission_window);
    // Still stage 1: the replay has dropped the "next" that was waiting, which would have led to
    // stage 2.
    EXPECT_EQ(Match().m_StageIndex, 1);
}

TEST_F(ResultWindowTest, NextLeadsToTheMapFromAnOlderStageOrWithANewDecoration) {
    OpenMap(9);
    // Stage 3 lies behind the frontier, so "next" goes to the map and not on to stage 4.
    Clear(3, 0);
    LeaveBy("next");
    EXPECT_FALSE(IsOnBoardScreen());

    // Stage 10 is the frontier and would lead on to 11, but it brings a decoration, so "next" goes
    // to the map as well.
    Clear(10, 0);
    EXPECT_EQ(Assets().GetBackground(), 10);
    EXPECT_TRUE(*BackgroundManager::isNoti);
    LeaveBy("next");
    EXPECT_FALSE(IsOnBoardScreen());
}

TEST_F(ResultWindowTest, FiveStarsAreExchangedForTwoDifferentBoosters) {
    Boot();
    // 3 stars and the 3 won by the clear make 6, of which the exchange takes 5. That leaves 1
    // against the next price of 7.
    Assets().AddStar(3);
    Clear(1, 3000);
    Wait(4);
    EXPECT_EQ(TextOf("exchange/amount"), "6/5");
    PressAndSettle("game_result_window/exchange");
    Press("ad_reward_window/open");
    Wait(4);
    PressAndSettle("ad_reward_window/collect");
    // One more of two different boosters, from 2 of each. Which two is left open, hence the
    // comparison without order.
    EXPECT_THAT(Assets().GetItemCountList(), testing::UnorderedElementsAre(2, 3, 3));
    EXPECT_EQ(TextOf("exchange/amount"), "1/7");

    // With 1 star of 7 the button must open nothing.
    PressAndSettle("game_result_window/exchange");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_result_window"));
}

TEST_F(ResultWindowTest, WithoutAVideoABonusExplainsItselfAndPaysNothing) {
    Clear(1, 0);
    Wait(3);
    PressAndSettle("ad_coins");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_result_window", "notice_window"));
    // The 5 coins are the pay for the clear's one star, so the bonus has added none.
    EXPECT_EQ(Assets().GetCoin(), 5);
}

}  // namespace
}  // namespace game
