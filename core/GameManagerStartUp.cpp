/*
 * Takes the game from its first frame to a usable main screen, or straight into a stage when one
 * was requested from the editor. `StartProcess` runs the steps in a fixed order: saved game,
 * tables, update check and agreement, permissions and consent, then services. Steps that need an
 * answer suspend the routine until it comes, and the agreement and the consent share the flag
 * `m_awaitingAnswer`, which works because they run one after the other.
 */
#include <array>
#include <cctype>

#include "core/GameManager.h"
#include "core/Settings.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "core/util/Debug.h"
#include "engine/base/Log.h"
#include "platform/Notifications.h"
#include "platform/Services.h"
#include "screens/UI_Main.h"
#include "screens/map/StageItemManager.h"
#include "screens/widgets/text/TextLocalization.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/prompts/AgreementWindow.h"
#include "services/AppUpdater.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/games/GamesServiceManager.h"
#include "services/store/InAppPurchaser.h"

namespace game {
namespace {

bool IsOnline() {
    return Engine::Current().environment().IsOnline();
}

Language StoredLanguage() {
    const int stored = SecurityPlayerPrefs::GetInt(TableDataManager::kLanguageKey, 0);
    // A stored number outside the list of codes falls back to English instead of becoming an
    // invalid `Language`.
    return stored >= 0 && stored < std::ssize(kLanguageCodes) ? static_cast<Language>(stored) : Language::EN;
}

}  // namespace

void GameManager::GameDataLoad() {
    // Without a stored record the game begins with a default one, so `m_GameData` holds a value
    // from here on.
    m_GameData = GameData::LoadData().value_or(GameData{});
    if (IsOnline()) GamesServiceManager::Instance()->LoginGamesService();
}

std::string_view GameManager::LanguageCode() {
    std::string system = Engine::Current().environment().language;
    // Brings the code to one form: "zh-Hant-TW" becomes "zh_hant_tw" and matches "zh_hant" below.
    // `std::tolower` is undefined for negative values, hence the cast to unsigned.
    for (char& letter : system)
        letter = letter == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));

    for (const std::string_view traditional : {"zh_tw", "zh_hk", "zh_mo", "zh_hant"}) {
        if (system.starts_with(traditional)) return "zh_tw";
    }
    for (const std::string_view code : {"fr", "de", "ja", "ko", "pt", "es"}) {
        // Compares the part before the first underscore, so "pt_br" gives "pt". The result views a
        // literal and outlives the local string.
        if (system.substr(0, system.find('_')) == code) return code;
    }
    return "en";
}

Routine GameManager::StartProcess() {
    Debug::Log("Process1");
    // Must come before `LoadTables`, which reads the options in `m_GameData` to choose the
    // language.
    GameDataLoad();
    if (!isPlayFromEditor) UI_Main::Instance()->ProgressLoading();
    UI_Main::Instance()->ProgressState();
    co_await NextFrame();

    Debug::Log("Process 2");
    LoadTables();
    co_await Co_AdvanceLoading();

    Debug::Log("Process 3");
    if (IsOnline()) co_await AppUpdater::Instance()->CheckForUpdate();
    if (Settings::Current().scene.agreement) co_await Co_Agreement();
    if (GamesServiceManager::Instance()->IsSignedIn()) GamesServiceManager::Instance()->OpenLoadSetting();

    Debug::Log("Process 4");
    co_await RequestNotificationPermission();
    co_await TimeManager::Instance()->Init();
    // The answer has to be in before analytics takes over the consent and the ads are initialised.
    co_await Co_Consent();
    AnalyticsManager::Instance()->SetConsent();
    AdManager::Instance()->Init();
    InAppPurchaser::Instance()->Init();
    co_await Co_AdvanceLoading();

    Debug::Log("Process 5");
    if (isPlayFromEditor) {
        StageItemManager::Instance()->Init(false);
        SetGameState(GAMESTATE::ThreeMatch);
        GameStart(m_editorStage);
        // An editor start ends here, so it neither clears the first-play flag nor logs retention.
        co_return;
    }
    SetGameState(GAMESTATE::Main);
    co_await Co_AdvanceLoading();
    FinishStartUp();
}

void GameManager::LoadTables() {
    TableDataManager& tables = *TableDataManager::Instance();
    // On the first play the system's language decides; later the stored choice does. Either way
    // the language is set before the tables load, and the texts are told to change last.
    if (m_GameData->gameOption.GamePlayFirst)
        tables.LocalTextSetting(LanguageCode());
    else
        tables.SetCurrentLanguage(StoredLanguage());
    tables.LoadAll();
    TextLocalization::ChangeCall->Raise();
}

Routine GameManager::Co_Agreement() {
    if (SecurityPlayerPrefs::GetInt(AgreementWindow::kAcceptedKey, 0) == 1) co_return;
    // Raised before the window opens, so that an answer cannot be overwritten by a later
    // assignment.
    m_awaitingAnswer = true;
    if (auto* window = WindowManager::Instance()->Open<AgreementWindow>(WindowIds::agreement_window)) {
        window->SetUI([this] { m_awaitingAnswer = false; });
    } else {
        Log::Error("the agreement window (ui/agreement_window) cannot be opened, so the game cannot start");
        // Nothing lowers the flag on this path, so start-up stays at the wait below while the game
        // quits.
        Engine::Current().RequestQuit();
    }
    co_await Until([this] { return !m_awaitingAnswer; });
}

Routine GameManager::RequestNotificationPermission() {
    using Permission = platform::Notifications::Permission;
    platform::Notifications& notifications = platform::Services::Current().notifications;
    notifications.RequestPermission();
    // A refusal also ends the wait, but leaves `IsRequestNotificationPermission` false.
    co_await Until([&] { return notifications.PermissionStatus() != Permission::Pending; });
    IsRequestNotificationPermission = notifications.PermissionStatus() == Permission::Allowed;
}

Routine GameManager::Co_Consent() {
    m_awaitingAnswer = true;
    // The answer may come after this manager is gone, so the callback goes through a handle that
    // it tests first.
    AdManager::Instance()->Consent([self = Handle(this)] {
        if (self) self->m_awaitingAnswer = false;
    });
    co_await Until([this] { return !m_awaitingAnswer; });
}

Routine GameManager::Co_AdvanceLoading() {
    UI_Main::Instance()->ProgressState();
    co_await NextFrame();
}

void GameManager::FinishStartUp() {
    UI_Main::Instance()->ProgressLoadingEnd();
    // The flag is cleared at the very end, so a first start that is broken off earlier still
    // counts as the first next time. Later starts find it false and skip the save.
    if (std::exchange(m_GameData->gameOption.GamePlayFirst, false)) m_GameData->SaveData();
    AnalyticsManager::Instance()->Log_Retention();
    AnalyticsManager::Instance()->Log_Daily_First_Open();
}

}  // namespace game
