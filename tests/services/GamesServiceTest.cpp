/*
 * Saves the game to the cloud and loads it back through GamesServiceManager, with good, damaged
 * and out-of-range copies and with calls that are made to fail. Cloud() runs one transfer and
 * returns the words of its notice, which tests compare with numbered texts and error codes.
 * PutInCloud() stores chosen bytes directly, so a load can meet data that the game did not write.
 * The remaining tests cover sign-in, the played time and description of a copy, and the
 * achievement and leaderboard sheets.
 */
#include "core/PlayerAssetManager.h"
#include "core/save/GameDataSave.h"
#include "screens/map/StageItemManager.h"
#include "services/games/GamesServiceManager.h"
#include "tests/services/ServicesTest.h"

namespace game {
namespace {

class GamesServiceTest : public ServicesTest {
protected:
    using enum GamesServiceManager::SaveGameType;

    /// Answers with the words of the notice that follows, if one does, and closes it.
    std::vector<std::string> Cloud(GamesServiceManager::SaveGameType type, bool notice = true, bool signIn = true) {
        // The loading circle must be gone after the wait, which shows that the transfer has ended.
        // The words are read before CloseAll takes the notice away, and an empty result means that
        // there was none.
        GamesServiceManager::Instance()->OpenSavedGame("saved_game", type, notice, signIn, LoadingType::Circle);
        Wait(0.5f);
        EXPECT_FALSE(Loading::Instance()->IsShown());
        const std::vector<std::string> words = WordsOn(WindowIds::notice_window);
        WindowManager::Instance()->CloseAll();
        return words;
    }

    // Goes straight to the local games service, past the game's own serialisation. The steps let
    // the commit finish before a test loads.
    void PutInCloud(std::string bytes) {
        Local().games.CommitSavedGame({"saved_game"}, std::move(bytes), [](auto) {});
        Step(2);
    }

    // The callback writes to a local variable by reference, so the steps must run before the
    // function returns. The result stays zero if the callback is not called.
    std::chrono::seconds PlayedTime() {
        std::chrono::seconds played{};
        Local().games.OpenSavedGame("saved_game",
                                    [&](auto, const platform::SavedGame& game) { played = game.playedTime; });
        Step(2);
        return played;
    }

    void GoToMapSignedOut() {
        // The outcome has to be set before the way to the map, since the game may sign in while it
        // starts.
        Set(Call::SignIn, Outcome::Cancel);
        GoToMap();
    }
};

TEST_F(GamesServiceTest, LoadingBringsBackWhatWasSavedEvenOnANewInstallation) {
    GoToMap(4);
    PlayerAssetManager::Instance()->AddCoin(500);
    const int stars = Saved().TotalStarCount();
    EXPECT_THAT(Cloud(Save), Contains(TextNumber(192)));
    // The balance drops to 300, so finding 500 after the load proves that the copy replaced it.
    PlayerAssetManager::Instance()->SubCoin(200);
    EXPECT_THAT(Cloud(Load), Contains(TextNumber(195)));
    EXPECT_EQ(Saved().gameAsset.MyGold, 500);
    EXPECT_EQ(Saved().TotalStarCount(), stars);

    // With the preferences deleted, the cloud copy is the only place the coins, stars and
    // completed stages can come from.
    engine().preferences().DeleteAll();
    Restart(/*killed=*/true);
    GoToMap();
    Cloud(Load);
    EXPECT_EQ(Saved().gameAsset.MyGold, 500);
    EXPECT_EQ(Saved().TotalStarCount(), stars);
    EXPECT_EQ(StageItemManager::Instance()->CompleteStage, 4);
}

TEST_F(GamesServiceTest, ABadCopyIsRefusedAndChangesNothing) {
    GoToMap(4);
    PlayerAssetManager::Instance()->AddCoin(500);
    const std::string before = GameDataSave(Saved()).ToJson();
    // The copies are bad in different ways: empty, not text, JSON without an object, an object
    // without game data, stages alone, and an amount of the wrong type.
    for (const char* copy : {"", "\xff garbage", "null", "{}", R"({"stageSaveDatas":[{"m_stageIdx":1}]})",
                             R"({"gameData":{"gameAsset":{"MyGold":"plenty"}}})"}) {
        PutInCloud(copy);
        EXPECT_THAT(Cloud(Load), Contains(TextNumber(196) + "1022")) << copy;
        // This second way of reading the copy must refuse it too, but without opening a window.
        GamesServiceManager::Instance()->OpenLoadSetting();
        Wait(0.5f);
        EXPECT_THAT(OpenWindowNames(), IsEmpty());
        // The game in memory is compared first and the stored one next, since a bad copy could
        // spoil either.
        EXPECT_EQ(GameDataSave(Saved()).ToJson(), before) << copy;
        EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 500) << copy;
    }
}

// A copy from the cloud may have been changed on the way: nothing of it is stored or used below nothing, nor the piggy
// bank past its cap.
TEST_F(GamesServiceTest, ACopyWithAmountsPastTheirRangeIsTakenWithinIt) {
    GoToMap(4);
    // The copy is valid JSON and its fields have the right types, so it is accepted. Only the
    // amounts lie outside their ranges.
    PutInCloud(R"({"gameData":{"gameInfo":{"currentStage":3},"gameAsset":{"MyGold":-2147483648,"MyStar":-7,)"
               R"("MyReservesGold":2147483647,"ExchangesStar":-1,"MyItemCnt":[-5,-2147483648,4]},)"
               R"("gameOption":{"GamePlayFirst":false}},)"
               R"("stageSaveDatas":[{"m_stageIdx":1,"m_bestStartCnt":-3,"m_totalPlayCnt":-2147483648}]})");
    EXPECT_THAT(Cloud(Load), Contains(TextNumber(195)));
    // The first is the game in memory and the second is read back from storage, so both must hold
    // the corrected amounts.
    for (const GameData& data : {Saved(), GameData::LoadData().value()}) {
        EXPECT_EQ(data.gameAsset.MyGold, 0);
        EXPECT_EQ(data.gameAsset.MyStar, 0);
        // The largest int comes down to the cap of 3000, while negative amounts rise to 0.
        EXPECT_EQ(data.gameAsset.MyReservesGold, 3000);
        EXPECT_EQ(data.gameAsset.ExchangesStar, 0);
        EXPECT_THAT(data.gameAsset.MyItemCnt, testing::ElementsAre(0, 0, 4));
    }
    const StageSaveData stored = GameData::SSD_Load(1).value();
    EXPECT_EQ(stored.m_bestStartCnt, 0);
    EXPECT_EQ(stored.m_totalPlayCnt, 0);
}

TEST_F(GamesServiceTest, EachFailureHasItsNotice) {
    GoToMap();
    // Puts a good copy in place, so that the loads below can fail only through the call that is
    // made to fail.
    Cloud(Save);
    const struct {
        Call failing;
        GamesServiceManager::SaveGameType type;
        bool wantsNotice;
        std::string notice;
    } cases[] = {
        {Call::OpenSavedGame, Save, false, TextNumber(193) + "TimeoutError"},
        {Call::CommitSavedGame, Save, true, TextNumber(193) + "1012"},
        {Call::OpenSavedGame, Load, true, TextNumber(196) + "1021"},
        {Call::ReadSavedGame, Load, true, TextNumber(196) + "1022"},
    };
    for (const auto& [failing, type, wantsNotice, notice] : cases) {
        Set(failing, Outcome::Fail);
        EXPECT_THAT(Cloud(type, wantsNotice), Contains(notice));
        // Restores the call, so that each row has a single cause of failure.
        Set(failing, Outcome::Normal);
    }
    // Unlike a failure to open, a failed commit stays silent when no notice was wanted.
    Set(Call::CommitSavedGame, Outcome::Fail);
    EXPECT_THAT(Cloud(Save, false), IsEmpty());
}

TEST_F(GamesServiceTest, FreedomFromAdvertisingIsNeverLostToTheCloudAndIsRegainedFromIt) {
    GoToMap();
    Cloud(Save);
    // Set after the save, so the cloud copy still says that the game has advertising. Neither way
    // of reading that copy may take the freedom back.
    Saved().gameOption.AdsFree = true;
    GamesServiceManager::Instance()->OpenLoadSetting();
    Wait(0.5f);
    Cloud(Load);
    EXPECT_TRUE(Saved().IsAdFree());

    // Now the cloud holds the freedom and the local game loses it, so the next start has to bring
    // it back.
    Cloud(Save);
    Saved().gameOption.AdsFree = false;
    Restart();
    Boot();
    EXPECT_TRUE(Saved().IsAdFree());
}

TEST_F(GamesServiceTest, AWriteSignsInFirstIfItMayAndALaterCopyHasTheLongerPlayedTime) {
    GoToMapSignedOut();
    EXPECT_THAT(Cloud(Save), IsEmpty()) << "the sign-in is cancelled";
    Set(Call::SignIn, Outcome::Normal);
    // Signing in would succeed here, but the call forbids it, so nothing is saved and no notice
    // appears.
    EXPECT_THAT(Cloud(Save, true, /*signIn=*/false), IsEmpty());
    EXPECT_THAT(Cloud(Save), Contains(TextNumber(192)));

    const std::chrono::seconds first = PlayedTime();
    // Twenty hours after 09:00 is 05:00 the next day, so a played time made from the time of day
    // alone would shrink.
    environment().start += std::chrono::hours(20);  // An earlier time of day.
    Cloud(Save);
    EXPECT_GT(PlayedTime(), first);
}

/// Writes a date and a time as a German system does.
struct GermanDates : std::time_put<char> {
    // Handles 'x' as the date and any other conversion as the time. The returned iterator stands
    // after the last character written, where the stream goes on.
    iter_type do_put(iter_type out, std::ios_base&, char, const std::tm* time, char format, char) const override {
        std::array<char, 32> text{};
        const std::size_t length =
            std::strftime(text.data(), text.size(), format == 'x' ? "%d.%m.%Y" : "%H:%M:%S", time);
        return std::copy_n(text.data(), length, out);
    }
};

TEST_F(GamesServiceTest, ACopyIsDescribedByTheDevicesClockInTheSystemsFormOfDateAndTime) {
    environment().zoneOffset = std::chrono::hours(2);
    GoToMap();
    Cloud(Save);
    std::string description;
    Local().games.OpenSavedGame("saved_game",
                                [&](auto, const platform::SavedGame& game) { description = game.description; });
    Step(2);
    // The game's day starts at 09:00 UTC, which is 11:00 two hours east.
    EXPECT_THAT(description, testing::AllOf(testing::StartsWith("Saved game at "), testing::HasSubstr(" 11:0")));

    // The same moment is written in two locales, so a difference between the descriptions can only
    // come from the date and time facet.
    const LocalTime at = std::chrono::local_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{11};
    EXPECT_EQ(GamesServiceManager::SavedGameDescription(at, std::locale::classic()), "Saved game at 03/02/26 11:00:00");
    // The locale takes ownership of the new facet, so it is not deleted here. GermanDates inherits
    // the id of std::time_put and therefore replaces the standard one.
    EXPECT_EQ(GamesServiceManager::SavedGameDescription(at, std::locale(std::locale::classic(), new GermanDates)),
              "Saved game at 02.03.2026 11:00:00");
}

TEST_F(GamesServiceTest, TheWindowSignsInAndThenShowsWhatWasReported) {
    GoToMapSignedOut();
    WindowManager::Instance()->Open(WindowIds::game_center_window);
    // The sign-in is cancelled again, so no sheet may open over the window.
    Choose("leaderboards");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_center_window"));

    Set(Call::SignIn, Outcome::Normal);
    Choose("achievements");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_center_window", "achievements_sheet"));
    EXPECT_THAT(WordsOn(*OnOverlay("sheets")), Contains("0 / 41"));
    Choose("sheet_close");

    GameManager& game = *GameManager::Instance();
    // Reporting 20 cleared stages reaches three achievements at once, which turns "0 / 41" into "3
    // / 41".
    game.GamesService_AchivenmentCompare(GameManager::Achivenment::StageClear, 20);
    // The lower score comes second on purpose: the leaderboard must keep 12,345 and not the latest
    // value.
    for (const int score : {12345, 900})
        game.GamesService_LeaderBoardUpdate(GameManager::LeaderBoard::BestScore, score);
    Choose("achievements");
    EXPECT_THAT(WordsOn(*OnOverlay("sheets")), Contains("3 / 41"));
    Choose("sheet_close");
    Choose("leaderboards");
    EXPECT_THAT(WordsOn(*OnOverlay("leaderboard_row")), ElementsAre(TextNumber(564), "12,345"));
}

}  // namespace
}  // namespace game
