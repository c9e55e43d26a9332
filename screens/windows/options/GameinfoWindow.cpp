/*
 * Shows one page at a time, with `nowpage` as the index from zero. `OnInit` returns to the first
 * page, and `NextPage` moves on until the pages run out.
 */
#include "screens/windows/options/GameinfoWindow.h"

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(GameinfoWindow);

void GameinfoWindow::OnInit() {
    constexpr int kFirstPageText = 25;
    for (int i = 0; i < std::ssize(m_infoPage); ++i)
        m_infoPage[i]->GetInChildren<Text>()->SetText(Localized(kFirstPageText + i));
    nowpage = 0;
    nowpageSetting();
}

void GameinfoWindow::NextPage() {
    // With four pages, index 3 is the last: 3 + 1 >= 4 closes the window.
    if (nowpage + 1 >= std::ssize(m_infoPage)) {
        Close();
        return;
    }
    ++nowpage;
    nowpageSetting();
    SoundManager::Instance()->PlayEffect("button_click");
}

void GameinfoWindow::OnCreate() {
    m_infoPage = node().Child("pages").Children();
    m_nowPageLabel = &Label("page_number");
    Bind("next", &GameinfoWindow::NextPage);
    Bind("close", &GameinfoWindow::BackButtonClick);
}

void GameinfoWindow::nowpageSetting() {
    for (int i = 0; i < std::ssize(m_infoPage); ++i) m_infoPage[i]->SetActive(i == nowpage);
    m_nowPageLabel->SetText(fmt::format("{}/{}", nowpage + 1, m_infoPage.size()));
}

}  // namespace game
