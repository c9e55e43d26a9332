#pragma once

#include "screens/windows/BackBaseWindow.h"
#include "services/games/GamesServiceManager.h"

namespace game {

class TextLocalization;

/// The player's settings and services: help, language, legal links, support, the cloud saved game, notifications, a
/// reset of all data, and the licences.
class OptionWindow final : public BackBaseWindow {
public:
    /// Also after a change of language.
    void OnInit() override;
    void BackButtonClick() override { Close(); }

    void displayhowtoplay();
    void LanguageClick();
    void PrivacyPolicy();
    void TermsofService();
    void Support();
    /// Hides the licence panel, and the title names the options again.
    void CloseSupport();
    /// Shows the licence panel from its top, under a title of its own.
    void OpenLicences();
    void Save();
    void Load();
    void OnNotification();
    /// After a confirmation, erases everything but a bought freedom from advertising, and quits.
    void OnBtn_Init();

    /// Percent-encodes UTF-8 text for a link's query.
    static std::string EscapeURL(std::string_view text);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OfferCloud(int questionText, GamesServiceManager::SaveGameType type);
    Routine Co_SignInFor(GamesServiceManager::SaveGameType type);
    void ShowTitle(int text);

    static constexpr int kTitleText = 19, kLicencesText = 412;

    TextLocalization* m_title = nullptr;
    Node* m_notification = nullptr;  ///< The tick.
    Node* m_licence = nullptr;
    Text* m_licenceLabel = nullptr;
    bool initOnce = false;
    bool m_awaitsSignIn = false;  ///< And so holds the loading overlay.
};

}  // namespace game
