/*
 * Builds one rich-text label out of two titled sections, each with a link to the full document,
 * and waits for a yes or no. Accepting stores the flag, closes the window and then runs the
 * opener's callback. Declining asks the engine to quit and leaves the flag unwritten.
 */
#include "screens/windows/prompts/AgreementWindow.h"

#include <fmt/format.h>

#include "core/save/SecurityPlayerPrefs.h"
#include "core/tables/TableDataManager.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr int kPrivacyTitle = 239;
constexpr int kTermsTitle = 240;
constexpr int kPrivacyNote = 241;
constexpr int kTermsNote = 242;
constexpr int kReadInFull = 243;

// A link that the config table lacks gives an empty href, and the section is still shown.
std::string Section(int title, std::string_view linkKey, int note) {
    const TableDataManager& tables = *TableDataManager::Instance();
    return fmt::format(
        "<size=135%><color=#d62a74>{}</color></size>\n\n"
        "<size=115%><color=#0e8fa6><a href={}>{}</a></color></size>\n\n"
        "{}\n",
        tables.GetLocalizeText(title), tables.GetConfigs(linkKey).value_or(""), tables.GetLocalizeText(kReadInFull),
        tables.GetLocalizeText(note));
}

}  // namespace

REGISTER_COMPONENT(AgreementWindow);

void AgreementWindow::OnCreate() {
    uILabel = &Label("terms");
    Bind("accept", &AgreementWindow::OnClickOk);
    Bind("decline", &AgreementWindow::OnClickCancel);
}

void AgreementWindow::OnInit() {
    uILabel->SetText(Section(kPrivacyTitle, "privacypolicy_aos", kPrivacyNote) + "\n\n\n" +
                     Section(kTermsTitle, "termsofservice_aos", kTermsNote));
}

void AgreementWindow::SetUI(Action onComplete) {
    // An empty action leaves an earlier callback in place instead of clearing it.
    if (onComplete) OnComplete = std::move(onComplete);
}

void AgreementWindow::OnClickOk() {
    // Set and saved before the callback runs, so whatever that starts already finds the flag at 1.
    SecurityPlayerPrefs::SetInt(kAcceptedKey, 1);
    SecurityPlayerPrefs::Save();
    Close();
    CallOnce(OnComplete);
}

void AgreementWindow::OnClickCancel() {
    Engine::Current().RequestQuit();
}

}  // namespace game
