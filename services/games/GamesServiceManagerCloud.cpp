/*
 * Saves the live progress to the cloud, or replaces it by the cloud's copy, in a chain of
 * callbacks. `OpenSavedGame` opens the copy and puts up the loading indicator; a save goes on
 * through `WriteOpened` to `OnWritten`, a load through `ReadOpened` to `OnRead`. Whichever step
 * ends the chain has to call `EndWait`, or the indicator stays up. `OpenLoadSetting` opens and
 * reads the same copy with neither indicator nor notice, and takes over a single option.
 */
#include <ctime>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/save/GameDataSave.h"
#include "core/tables/TableDataManager.h"
#include "core/time/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Services.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/UI_WorldMap.h"
#include "screens/map/WorldMapUI.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/NoticeWindow.h"
#include "services/WhileAlive.h"
#include "services/ads/AdManager.h"
#include "services/games/GamesServiceManager.h"

namespace game {

using platform::SavedGame;
using platform::SavedGameStatus;

namespace {

constexpr int kSavedText = 192;
constexpr int kNotSavedText = 193;
constexpr int kLoadedText = 195;
constexpr int kNotLoadedText = 196;

platform::GamesService& Cloud() {
    return platform::Services::Current().games;
}

GameData& LiveData() {
    return *GameManager::Instance()->m_GameData;
}

void EndWait() {
    Loading::Instance()->SetShow(false);
}

// `code` is appended directly to the text and tells the failures apart: 1021 for a copy that did
// not open, 1022 for one that could not be read or parsed, 1012 for a failed commit. A failed
// opening for a save shows the name of its status instead.
void Notify(int text, std::string_view code = "") {
    if (auto* window = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window)) {
        window->notice_setting(TableDataManager::Instance()->GetLocalizeText(text) + std::string(code));
    }
}

/// None unless the bytes arrived and hold a saved game.
std::optional<GameDataSave> ParseCopy(SavedGameStatus status, const std::string& bytes) {
    // A successful read can still bring no bytes; without this test, that would go to the parser
    // as if it were a copy.
    if (status != SavedGameStatus::Success || bytes.empty()) return std::nullopt;
    std::optional<GameDataSave> copy = GameDataSave::FromJson(bytes);
    // Callers dereference `gameData` unchecked, so JSON that parses but lacks it counts as no
    // copy.
    return copy && copy->gameData ? copy : std::nullopt;
}

void Restore(GameDataSave copy) {
    copy.gameData->gameOption.AdsFree |= LiveData().IsAdFree();  // The copy may be older than the purchase.
    // The copy reaches `GameManager` by way of storage alone: it must be saved before
    // `GameDataLoad` is called, and the screens below are refreshed after that, when the new
    // progress is in place.
    copy.SavePlayerPrefs();
    GameManager::Instance()->GameDataLoad();
    if (AdManager* ads = AdManager::Instance(); ads && LiveData().IsAdFree()) ads->BannerDestory();
    if (StageItemManager* stages = StageItemManager::Instance()) stages->Init(true);
    if (UI_WorldMap* map = UI_WorldMap::Instance()) map->UpdateUI();
    if (WorldMapUI* bar = WorldMapUI::Instance()) bar->UpdateAdRemoveBtn();
}

void OnRead(SavedGameStatus status, const std::string& bytes) {
    EndWait();
    const std::optional<GameDataSave> copy = ParseCopy(status, bytes);
    if (!copy) return Notify(kNotLoadedText, "1022");
    Restore(*copy);
    Notify(kLoadedText);
}

void OnSettingRead(SavedGameStatus status, const std::string& bytes) {
    const std::optional<GameDataSave> copy = ParseCopy(status, bytes);
    if (!copy) return;
    const bool adsFree = copy->gameData->IsAdFree();
    Log::Info(adsFree ? "OpenLoadSetting True" : "OpenLoadSetting False");
    // The OR can switch the option on but not off, so a copy from before the purchase takes
    // nothing away.
    LiveData().gameOption.AdsFree |= adsFree;
}

}  // namespace

// When signed in, it starts the chain at once, and any type but `Save` reads. When not, `signIn`
// decides: true leaves the request for `LoginCallBackGamesService` to repeat, false drops it
// without a notice.
void GamesServiceManager::OpenSavedGame(std::string_view filename, SaveGameType type, bool isNoitc, bool signIn,
                                        LoadingType loading) {
    Log::Info("OpenSavedGame");
    IsNoitc = isNoitc;
    if (IsSignedIn()) {
        const auto onOpened = [this, type](SavedGameStatus status, const SavedGame& game) {
            type == SaveGameType::Save ? WriteOpened(status, game) : ReadOpened(status, game);
        };
        Cloud().OpenSavedGame(std::string(filename), WhileAlive(this, onOpened));
        Loading::Instance()->SetShow(true, loading);
    } else if (signIn) {
        // Set before the sign-in starts, since the callback reads this member and then clears it.
        m_SaveGameChk = type;
        LoginGamesService();
    }
}

void GamesServiceManager::WriteOpened(SavedGameStatus status, SavedGame game) {
    using std::chrono::seconds;
    if (status != SavedGameStatus::Success) {
        EndWait();
        return Notify(kNotSavedText, EnumName(status));
    }
    // The game counts no time played. With the clock in its place, the latest copy wins a conflict.
    game.playedTime = std::chrono::floor<seconds>(Engine::Current().environment().Now().time_since_epoch());
    game.description = SavedGameDescription(LocalNow());
    // The progress is serialized here, once the copy is open, so what was played since the request
    // is included.
    Cloud().CommitSavedGame(game, GameDataSave(LiveData()).ToJson(),
                            WhileAlive(this, [this](SavedGameStatus outcome) { OnWritten(outcome); }));
}

// In the "C" locale, 5 March 2024 at 14:07:09 gives "Saved game at 03/05/24 14:07:09". Splitting
// the time with `localtime_r` would add the zone a second time: nine hours ahead of UTC, 14:07
// would read 23:07.
std::string GamesServiceManager::SavedGameDescription(LocalTime at, const std::locale& culture) {
    const std::time_t wallClock = std::chrono::floor<std::chrono::seconds>(at.time_since_epoch()).count();
    std::tm fields{};
    gmtime_r(&wallClock, &fields);  // The time is the wall clock's already: no zone is to be applied.
    std::ostringstream text;
    text.imbue(culture);
    // The locale's date and its time of day; its form of the two together would often name a zone, which a reading
    // of the wall clock does not carry.
    text << "Saved game at " << std::put_time(&fields, "%x %X");
    return text.str();
}

const std::locale& GamesServiceManager::SystemCulture() {
    static const std::locale culture = [] {
        try {
            return std::locale("");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return culture;
}

void GamesServiceManager::OnWritten(SavedGameStatus status) const {
    // Comes before the test for silence, so the indicator goes even when no notice is shown.
    EndWait();
    const WindowManager& windows = *WindowManager::Instance();
    if (!IsNoitc || windows.IsActive(WindowIds::shop_window) || windows.IsActive(WindowIds::ad_free_window)) return;
    status == SavedGameStatus::Success ? Notify(kSavedText) : Notify(kNotSavedText, "1012");
}

void GamesServiceManager::ReadOpened(SavedGameStatus status, const SavedGame& game) {
    // On success the indicator is left up, because the read is still to come and `OnRead` ends the
    // wait.
    if (status != SavedGameStatus::Success) {
        EndWait();
        return Notify(kNotLoadedText, "1021");
    }
    Cloud().ReadSavedGame(game, WhileAlive(this, &OnRead));
}

void GamesServiceManager::OpenLoadSetting() {
    const auto onOpened = [this](SavedGameStatus status, const SavedGame& game) {
        if (status == SavedGameStatus::Success) Cloud().ReadSavedGame(game, WhileAlive(this, &OnSettingRead));
    };
    Cloud().OpenSavedGame(std::string(kSavedGame), WhileAlive(this, onOpened));
}

}  // namespace game
