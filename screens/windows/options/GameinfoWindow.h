#pragma once

#include <vector>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// How to play, page by page.
class GameinfoWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override { Close(); }
    /// Closes the window after the last.
    void NextPage();

protected:
    void OnCreate() override;

private:
    void nowpageSetting();

    std::vector<Node*> m_infoPage;
    Text* m_nowPageLabel = nullptr;
    int nowpage = 0;
};

}  // namespace game
