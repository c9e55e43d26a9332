/*
 * Checks how the saved game, its stage records and the cloud envelope turn into stored text and
 * back. The main record has the key GameData and a stage has a key of its own, SSD_ and its
 * number, so one can be damaged or absent without the others. The cases put text or objects in,
 * then read through GameData; where they must show what was stored, they call Restart or DeleteAll
 * in between.
 */
#include "core/save/GameData.h"

#include "core/save/GameDataSave.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "tests/core/DataTest.h"

namespace game {
namespace {

using GameDataTest = test::DataTest;
using testing::ElementsAre;

// The whole text is compared, so member names, their order and the default values are all part of
// the stored form. Renaming a field or changing a default fails here.
TEST_F(GameDataTest, ANewGameIsStoredInTheFormThatOldSavesHave) {
    EXPECT_FALSE(GameData::LoadData());
    GameData data;
    data.SSD_GetData(3).Save();
    data.SaveData();
    Restart();

    EXPECT_EQ(SecurityPlayerPrefs::GetString("GameData", ""),
              R"({"gameInfo":{"currentStage":1},"gameAsset":{"MyGold":0,"MyStar":0,"MyReservesGold":0,)"
              R"("ExchangesStar":0,"MyItemCnt":[2,2,2],"CashItemCover":[true,true,true],"FreeRewardnowindex":0,)"
              R"("BackgroundStage":0},"gameOption":{"GamePlayFirst":true,"AdsFree":false,"RateRecodeChk":false,)"
              R"("Bg_Snd":true,"Effect_Snd":true},"gameAchivenment":{"ClearStageIndex":0,"StarIndex":0,)"
              R"("ComboIndex":0,"ClearPointIndex":0,"BestScore":0}})");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("SSD_3", ""),
              R"({"m_stageIdx":3,"m_bestScore":0,"m_bestStartCnt":0,"m_failCnt":0,"m_totalPlayCnt":0,)"
              R"("m_totalClearCnt":0,"m_totalFailCnt":0})");
}

TEST_F(GameDataTest, AnIncompleteRecordIsMadeSafeToUse) {
    SecurityPlayerPrefs::SetString("GameData", R"({"gameInfo": {"currentStage": 2147483647},
        "gameAsset": {"MyItemCnt": [7], "CashItemCover": [false, false]}})");
    GameData data = GameData::LoadData().value();
    // Indexes -1 and 3 lie just outside the three covers and must change nothing. The two stored
    // values are first filled up to false, false, true; setting index 1 then gives false, true,
    // true.
    data.gameAsset.SetItemCover(-1, true);
    data.gameAsset.SetItemCover(3, false);
    data.gameAsset.SetItemCover(1, true);
    EXPECT_THAT(data.gameAsset.MyItemCnt, ElementsAre(7, 2, 2));
    EXPECT_THAT(data.gameAsset.CashItemCover, ElementsAre(false, true, true));
    EXPECT_TRUE(data.gameOption.Bg_Snd);
    EXPECT_LT(data.gameInfo.currentStage, 10000);
}

// Stage 1 gives 3 stars, and its number comes from the key, not from the stored 99. Stage 2 has
// text where a number belongs and gives 0, stage 3 gives 2. Stage 4 lies past currentStage, so the
// total is 5.
TEST_F(GameDataTest, ADamagedStageRecordLosesOnlyThatStage) {
    SecurityPlayerPrefs::SetString("SSD_1", R"({"m_stageIdx": 99, "m_bestStartCnt": 3})");
    SecurityPlayerPrefs::SetString("SSD_2", R"({"m_bestStartCnt": "three"})");
    SecurityPlayerPrefs::SetString("SSD_3", R"({"m_bestStartCnt": 2})");
    SecurityPlayerPrefs::SetString("SSD_4", R"({"m_bestStartCnt": 1})");
    GameData data;
    data.gameInfo.currentStage = 3;
    EXPECT_EQ(data.TotalStarCount(), 5);
    EXPECT_EQ(data.SSD_GetData(1).m_stageIdx, 1);
    EXPECT_THAT(log.Take(), testing::StartsWith("error Load Data SSD_2"));
}

TEST_F(GameDataTest, AStageIsStoredOnlyWhenAskedAndWhenItsBestImproves) {
    GameData data;
    StageSaveData& stage = data.SSD_GetData(5);
    stage.SetBestStarCount(2, false);
    stage.SetBestScore(900, false);
    stage.SetFailCount(true, false);
    EXPECT_EQ(stage.TotalPlayCntPlus(false), 1);
    EXPECT_EQ(stage.TotalPlayCntPlus(false), 2);
    EXPECT_EQ(stage.TotalFailCntPlus(false), 1);
    // Neither call improves on the values in memory (2 is equal, 899 is below 900), so even with
    // saving asked for nothing is written.
    stage.SetBestStarCount(2, true);
    stage.SetBestScore(899, true);
    EXPECT_FALSE(GameData::SSD_Load(5));

    stage.TotalClearCntPlus(false);
    // Passing false sets the run of failures back to 0. This save writes the whole record,
    // including the counts that earlier calls changed in memory only.
    stage.SetFailCount(false, true);
    Restart();
    EXPECT_EQ(GameData::SSD_Load(5), (StageSaveData{5, 900, 2, 0, 2, 1, 1}));
}

TEST_F(GameDataTest, TheCloudEnvelopeCarriesStagesThatWereNotReadYet) {
    // These records are written through temporary objects, so `live` has never read them. ToJson
    // has to fetch them from the preferences, or the total below would not reach 3 + 3.
    for (const int stage : {1, 2}) GameData().SSD_GetData(stage).SetBestStarCount(3, true);
    GameData live;
    live.gameInfo.currentStage = 3;
    live.gameAsset.MyGold = 120;
    const std::string uploaded = GameDataSave(live).ToJson();

    SecurityPlayerPrefs::DeleteAll();
    GameDataSave::FromJson(uploaded).value().SavePlayerPrefs();
    Restart();
    GameData restored = GameData::LoadData().value();
    EXPECT_EQ(restored.gameAsset.MyGold, 120);
    EXPECT_EQ(restored.TotalStarCount(), 6);
}

TEST_F(GameDataTest, ABadEnvelopeStoresNothing) {
    EXPECT_FALSE(GameDataSave::FromJson("{\"gameData\":"));
    EXPECT_FALSE(GameDataSave::FromJson("[]"));

    // The null entry is dropped, which leaves one stage. Without a main record that stage is not
    // stored either, so a partial envelope cannot mix with the present save.
    const GameDataSave headless = GameDataSave::FromJson(R"({"stageSaveDatas": [null, {"m_stageIdx": 1}]})").value();
    EXPECT_EQ(headless.stageSaveDatas.size(), 1u);
    headless.SavePlayerPrefs();
    EXPECT_FALSE(GameData::LoadData());
    EXPECT_FALSE(GameData::SSD_Load(1));
}

}  // namespace
}  // namespace game
