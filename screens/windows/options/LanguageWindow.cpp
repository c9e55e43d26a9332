/*
 * Offers the languages as buttons and marks the current one with a tick. A button leads to
 * `Choose`, which stores the language, moves the tick by running `OnInit` again, and has the
 * labels on the screen redrawn through `Change`.
 */
#include "screens/windows/options/LanguageWindow.h"

#include "core/tables/TableDataManager.h"
#include "engine/ui/Button.h"
#include "screens/widgets/text/TextLocalization.h"
#include "screens/windows/WindowManager.h"

namespace game {

REGISTER_COMPONENT(LanguageWindow);

void LanguageWindow::OnInit() {
    const int current = static_cast<int>(TableDataManager::Instance()->CurrentLanguage());
    // The enum value serves as the index: a language with value 2 ticks the third button.
    for (int i = 0; i < std::ssize(m_languageList); ++i) WindowManager::SetActive(m_languageList[i], i == current);
}

void LanguageWindow::Choose(std::string_view code) {
    // Comes first, because `OnInit` and the labels read the language from the table manager.
    TableDataManager::Instance()->LocalTextSetting(code);
    OnInit();
    Change();
}

void LanguageWindow::OnCreate() {
    using Choice = void (LanguageWindow::*)();
    // Must keep the order of `kLanguageCodes`, as the loop below pairs the two by index; a handler
    // out of place would choose another language than its button names.
    static constexpr std::array<Choice, kLanguageCodes.size()> kButtons{
        &LanguageWindow::ko_Click,    &LanguageWindow::en_Click,    &LanguageWindow::ja_Click,
        &LanguageWindow::ch_tw_Click, &LanguageWindow::ch_cn_Click, &LanguageWindow::hi_Click,
        &LanguageWindow::ar_Click,    &LanguageWindow::ru_Click,    &LanguageWindow::de_Click,
        &LanguageWindow::pl_Click,    &LanguageWindow::fr_Click,    &LanguageWindow::it_Click,
        &LanguageWindow::es_Click,    &LanguageWindow::pt_Click,    &LanguageWindow::tr_Click,
        &LanguageWindow::th_Click,    &LanguageWindow::vi_Click,    &LanguageWindow::id_Click,
        &LanguageWindow::ms_Click,    &LanguageWindow::uk_Click,    &LanguageWindow::ro_Click,
        &LanguageWindow::nl_Click};
    for (std::size_t language = 0; language < kLanguageCodes.size(); ++language) {
        m_languageList.push_back(Bind(kLanguageCodes[language], kButtons[language]).node().FindChild("tick"));
    }
    Bind("close", &LanguageWindow::BackButtonClick);
}

void LanguageWindow::Change() {
    // Null if the options were never opened. Their `OnInit` refreshes their own labels.
    if (BaseWindow* options = WindowManager::Instance()->GetWindow(WindowIds::option_window)) options->OnInit();
    TextLocalization::ChangeCall->Raise();
}

}  // namespace game
