#include "screens/windows/options/LanguageWindow.h"

#include "core/tables/TableDataManager.h"
#include "engine/ui/Button.h"
#include "screens/widgets/text/TextLocalization.h"
#include "screens/windows/WindowManager.h"

namespace game {

REGISTER_COMPONENT(LanguageWindow);

void LanguageWindow::OnInit() {
    const int current = static_cast<int>(TableDataManager::Instance()->CurrentLanguage());
    for (int i = 0; i < std::ssize(m_languageList); ++i) WindowManager::SetActive(m_languageList[i], i == current);
}

void LanguageWindow::Choose(std::string_view code) {
    TableDataManager::Instance()->LocalTextSetting(code);
    OnInit();
    Change();
}

void LanguageWindow::OnCreate() {
    for (const std::string_view code : kLanguageCodes) {
        m_languageList.push_back(Bind(code, [this, code] { Choose(code); }).node().FindChild("tick"));
    }
    Bind("close", &LanguageWindow::BackButtonClick);
}

void LanguageWindow::Change() {
    if (BaseWindow* options = WindowManager::Instance()->GetWindow(WindowIds::option_window)) options->OnInit();
    TextLocalization::ChangeCall->Raise();
}

}  // namespace game
