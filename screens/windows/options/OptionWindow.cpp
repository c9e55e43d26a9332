/*
 * Runs the options window: notifications, language, help, links, cloud saves, licences and the
 * full reset. Most buttons open another window or a link, while the cloud buttons first ask
 * through the notice window, and its OK button starts `Co_SignInFor`. That routine shows the
 * loading sign and shares `m_awaitsSignIn` with `OnDisable`, so that the sign goes away even if
 * the window closes during the wait. `OnInit` can run again while the window is open, as the
 * language window calls it after a change.
 */
#include "screens/windows/options/OptionWindow.h"

#include <fmt/format.h>

#include <cctype>

#include "core/GameManager.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Ads.h"
#include "platform/Device.h"
#include "platform/GamesService.h"
#include "platform/Services.h"
#include "screens/widgets/text/TextLocalization.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/LinkNotice.h"
#include "screens/windows/dialogs/NoticeWindow.h"
#include "screens/windows/dialogs/TwoButtonWindow.h"

namespace game {
namespace {

using SaveGameType = GamesServiceManager::SaveGameType;

platform::Device& ThisDevice() {
    return platform::Services::Current().device;
}

void OpenConfiguredLink(std::string_view key) {
    // A key without a configured link does nothing.
    if (const std::optional<std::string> link = TableDataManager::Instance()->GetConfigs(key))
        OpenLinkOrShowAddress(*link);
}

void ShowNotice(std::string_view text, Action action = nullptr) {
    if (auto* notice = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window)) {
        notice->notice_setting(text, std::move(action));
    }
}

// The ad-free state is read before everything is deleted and put back into the reloaded data, so
// it outlives the reset. Saving comes before the request to quit, so that the next start finds the
// new data.
void EraseAllAndQuit() {
    GameManager& game = *GameManager::Instance();
    const bool isAdFree = game.m_GameData->IsAdFree();
    SecurityPlayerPrefs::DeleteAll();
    TimeManager::Instance()->DropRecord();
    game.GameDataLoad();
    game.m_GameData->gameOption.AdsFree = isAdFree;
    game.m_GameData->SaveData();
    Engine::Current().RequestQuit();
}

}  // namespace

REGISTER_COMPONENT(OptionWindow);

void OptionWindow::OnInit() {
    for (TextLocalization* label : node().GetAllInChildren<TextLocalization>()) label->Change();
    m_notification->SetActive(TimeManager::Instance()->IsNotification());
    CloseSupport();
    // The version line is put in front of the label's own text, so a second run would add it
    // twice.
    if (std::exchange(initOnce, true)) return;
    const platform::Device::Info& info = ThisDevice().GetInfo();
    m_licenceLabel->SetText(
        fmt::format("ver- {} / {}\n{}", info.version, info.graphicsVersion, m_licenceLabel->GetText()));
}

void OptionWindow::displayhowtoplay() {
    WindowManager::Instance()->Open(WindowIds::game_info_window);
}

void OptionWindow::LanguageClick() {
    WindowManager::Instance()->Open(WindowIds::language_window);
}

void OptionWindow::PrivacyPolicy() {
    if (GameManager::AdTest()) {
        // In ad test mode the button opens the ad inspector in place of the policy.
        platform::Services::Current().ads.OpenInspector([] {});
    } else {
        OpenConfiguredLink("privacypolicy_aos");
    }
}

void OptionWindow::TermsofService() {
    if (!GameManager::Instance()->ModeCheck()) OpenConfiguredLink("termsofservice_aos");
}

void OptionWindow::Support() {
    const std::optional<std::string> address = TableDataManager::Instance()->GetConfigs("supportmail");
    if (!address) return;
    const platform::Device::Info& info = ThisDevice().GetInfo();
    const std::string body = fmt::format("Support Mail.\nApp Version: {}\nDevice Model : {}\nDevice OS : {}\n\n",
                                         info.version, info.model, info.operatingSystem);
    // Subject and body are escaped because a space, a line break or an '&' in them would break up
    // the link.
    OpenLinkOrShowAddress(
        fmt::format("mailto:{}?subject={}&body={}", *address, EscapeURL(info.productName), EscapeURL(body)));
}

void OptionWindow::CloseSupport() {
    m_licence->SetActive(false);
    ShowTitle(kTitleText);
}

void OptionWindow::OpenLicences() {
    m_licence->SetActive(true);
    ShowTitle(kLicencesText);
    ScrollView& view = *m_licence->GetInChildren<ScrollView>();
    // The content gets the height of the whole text, so that scrolling reaches its end.
    view.Content().size.y = m_licenceLabel->PreferredSize().y;
    // Starts from the top again, wherever the last reading stopped.
    view.SetOffset(0);
}

void OptionWindow::ShowTitle(int text) {
    if (m_title->TextIndex == text) return;
    m_title->TextIndex = text;
    m_title->Change();
}

void OptionWindow::Save() {
    constexpr int kQuestionText = 191;
    OfferCloud(kQuestionText, SaveGameType::Save);
}

void OptionWindow::Load() {
    constexpr int kQuestionText = 194;
    OfferCloud(kQuestionText, SaveGameType::Load);
}

void OptionWindow::OnNotification() {
    TimeManager& time = *TimeManager::Instance();
    time.SetNotification(!time.IsNotification());
    // The tick follows what the manager reports after the change, not what was asked of it.
    m_notification->SetActive(time.IsNotification());
}

void OptionWindow::OnBtn_Init() {
    constexpr int kTitleText = 160, kWarningText = 161;
    if (auto* dialog = WindowManager::Instance()->Open<TwoButtonWindow>(WindowIds::two_button_window)) {
        // The -1 and the empty name hide the picture slot, and with no cancel action the second
        // button merely closes.
        dialog->SetUI(kTitleText, kWarningText, -1, "", EraseAllAndQuit, nullptr);
    }
}

// Escapes byte by byte, so a UTF-8 letter of two bytes becomes two codes: "a b" gives "a%20b", and
// "é" gives "%C3%A9".
std::string OptionWindow::EscapeURL(std::string_view text) {
    std::string escaped;
    for (const unsigned char byte : text) {
        // The test for ASCII comes first, so that the locale behind `isalnum` cannot let a higher
        // byte through.
        const bool isSafe = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_' || byte == '.');
        escaped += isSafe ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void OptionWindow::OnCreate() {
    m_notification = &node().Child("notifications/tick");
    m_licence = &node().Child("licence_panel");
    m_licenceLabel = &Label("licence_panel/text");
    m_title = &node().Child("ribbon/title").Require<TextLocalization>();

    Bind("close", &OptionWindow::BackButtonClick);
    Bind("how_to_play", &OptionWindow::displayhowtoplay);
    Bind("language", &OptionWindow::LanguageClick);
    Bind("privacy", &OptionWindow::PrivacyPolicy);
    Bind("terms", &OptionWindow::TermsofService);
    Bind("support", &OptionWindow::Support);
    Bind("save", &OptionWindow::Save);
    Bind("load", &OptionWindow::Load);
    Bind("notifications", &OptionWindow::OnNotification);
    Bind("reset", &OptionWindow::OnBtn_Init);
    Bind("close_licences", &OptionWindow::CloseSupport);
    Bind("licences", &OptionWindow::OpenLicences);
}

void OptionWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // A sign-in still awaited has put up the loading sign, which would otherwise stay over the
    // game. When the scene itself is ending, the sign is left alone.
    if (std::exchange(m_awaitsSignIn, false) && !IsSceneEnding()) Loading::Instance()->SetShow(false);
}

void OptionWindow::OfferCloud(int questionText, SaveGameType type) {
    // Nothing starts until the player presses OK; closing the notice in another way drops the
    // request.
    ShowNotice(Localized(questionText), [this, type] { StartRoutine(Co_SignInFor(type)); });
}

Routine OptionWindow::Co_SignInFor(SaveGameType type) {
    constexpr int kPatienceSeconds = 100;
    m_awaitsSignIn = true;
    Loading::Instance()->SetShow(true);
    GamesServiceManager::Instance()->LoginGamesService();
    // Looks once a second, for up to 100 seconds. A player who is already signed in does not wait
    // at all.
    for (int waited = 0; waited < kPatienceSeconds && !GamesServiceManager::IsSignedIn(); ++waited) co_await Seconds(1);
    // Lowered once the wait is over, so that a later `OnDisable` does not hide a loading sign that
    // something else has put up.
    m_awaitsSignIn = false;
    Loading::Instance()->SetShow(false);

    // Asked afresh instead of judged by the count, since the sign-in may succeed during the very
    // last second.
    if (GamesServiceManager::IsSignedIn()) {
        GamesServiceManager::Instance()->OpenSavedGame(GamesServiceManager::kSavedGame, type, true, true,
                                                       LoadingType::Circle);
    } else {
        ShowNotice(platform::Services::Current().games.Name() + " Login Error");
    }
}

}  // namespace game
