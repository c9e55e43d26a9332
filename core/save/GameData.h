#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/save/StageSaveData.h"

namespace game {

struct GameInfo {
    int currentStage = 1;  ///< The highest unlocked stage.
};

/// What the player owns. The game changes it through `PlayerAssetManager`.
struct GameAsset {
    int MyGold = 0;
    int MyStar = 0;                                     ///< Stars earned and not yet exchanged.
    int MyReservesGold = 0;                             ///< Coins in the piggy bank.
    int ExchangesStar = 0;                              ///< Star exchanges made.
    std::vector<int> MyItemCnt{2, 2, 2};                ///< Boosters, by `CashItem`.
    std::vector<bool> CashItemCover{true, true, true};  ///< Boosters that the tutorial has yet to unlock.
    int FreeRewardnowindex = 0;                         ///< Stored only.
    int BackgroundStage = 0;                            ///< The stage whose decoration was unlocked last.

    /// An index that names no booster is ignored.
    void SetItemCover(int index, bool covered);
};

struct GameOption {
    bool GamePlayFirst = true;  ///< No start-up has finished yet.
    bool AdsFree = false;
    bool RateRecodeChk = false;  ///< The player went to the rating page.
    bool Bg_Snd = true;
    bool Effect_Snd = true;
};

/// For each kind of achievement, the index of the next one to report.
struct GameAchivenment {
    int ClearStageIndex = 0;
    int StarIndex = 0;
    int ComboIndex = 0;
    int ClearPointIndex = 0;
    int BestScore = 0;  ///< On any stage.
};

/// The saved game. The four parts are stored together under one key, and each stage's record under a key of its own.
struct GameData {
    static constexpr std::string_view kKey = "GameData";
    static constexpr std::string_view sd_key = "SSD_";

    GameInfo gameInfo;
    GameAsset gameAsset;
    GameOption gameOption;
    GameAchivenment gameAchivenment;
    std::map<int, StageSaveData> stageSaveDatas;  ///< The stage records read or made so far. Not stored.

    /// None when nothing is stored or it cannot be read.
    static std::optional<GameData> LoadData();
    void SaveData() const;

    /// Makes a record that came from outside safe to use: every `CashItem` gets its entry in the booster lists, an
    /// absurd `currentStage` is cut down, and no amount or count is below nothing or the piggy bank above its cap.
    void Repair();

    /// The stage's record: read on first use, or new if none is stored. It stays in place for as long as this object.
    StageSaveData& SSD_GetData(int stage);
    static std::optional<StageSaveData> SSD_Load(int stage);

    /// The best stars of stages 1 to `currentStage`.
    int TotalStarCount();
    bool IsAdFree() const { return gameOption.AdsFree; }

    // Any described record as JSON in the encrypted store. To call these, include core/save/RecordStorage.h.
    template <class T>
    static std::optional<T> LoadFromPlayerPrefs(std::string_view key);
    template <class T>
    static void SaveToPlayerPrefs(std::string_view key, const T& record);
};

}  // namespace game
