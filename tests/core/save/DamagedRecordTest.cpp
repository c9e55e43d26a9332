#include "core/save/SecurityPlayerPrefs.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class DamagedRecordTest : public SavedGameTest {
protected:
    test::CapturedLog log;
};

TEST_F(DamagedRecordTest, ARecordThatCannotBeReadIsKeptBesideThePreferencesBeforeTheGameReplacesIt) {
    const std::pair<const char*, const char*> kDamaged[] = {
        {"GameData", R"({"gameInfo": {"currentStage": 40}, "gameAsset": {"MyGold": 9000, "MyItemCnt": 3}})"},
        {"SSD_1", R"({"m_stageIdx": 1, "m_bestScore": 52000, "m_bestStartCnt": 3)"},
    };
    for (const auto& [key, text] : kDamaged) SecurityPlayerPrefs::SetString(key, text);
    SecurityPlayerPrefs::Save();
    Restart(true);

    Boot();  // A first play, which stores a new game.
    OpenMap();
    Play("moves 1; goal Red 3; RRBR");
    Move(3, 0, 2, 0);  // Clearing stage 1 stores a new record of it.
    EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, Saved().gameAsset.MyGold);
    EXPECT_EQ(GameData::SSD_Load(1)->m_totalClearCnt, 1);
    const std::string told = log.Take();
    for (const auto& [key, text] : kDamaged) {
        const std::string copy = "preferences.json." + std::string(key) + ".damaged";
        EXPECT_EQ(folder.Read(copy), text) << key;
        EXPECT_THAT(told, HasSubstr(copy)) << "the log says where " << key << " went";
    }

    // Reading the same damaged text again, as the next start does, keeps no second copy; other damage goes beside it.
    SecurityPlayerPrefs::SetString("SSD_1", "[]");
    SecurityPlayerPrefs::Save();
    Restart(true);
    OpenMap();
    EXPECT_EQ(folder.Read("preferences.json.SSD_1.damaged-2"), "[]");
    EXPECT_EQ(folder.Read("preferences.json.SSD_1.damaged"), kDamaged[1].second);
    EXPECT_FALSE(std::filesystem::exists(folder / "preferences.json.GameData.damaged-2"));
}

}  // namespace
}  // namespace game
