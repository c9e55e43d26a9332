#pragma once

#include <array>
#include <vector>

#include "core/Prelude.h"
#include "screens/windows/WindowIds.h"

namespace game {

/// The world map's menu: the play button, and the gear from which the option buttons fan out.
class MenuManager final : public Component {
public:
    void OpenOptionMenu(bool open);
    /// Toggles the fan.
    void moveToOption();
    void moveToGameCenter() { OpenFromFan(WindowIds::game_center_window); }
    void moveToShop() { OpenFromFan(WindowIds::shop_window); }
    void OpenOptionPopup() { OpenFromFan(WindowIds::option_window); }
    void OnExitClick();
    /// Starts the first stage that has not been cleared.
    void StartBtn();
    void EffectSoundSetting();
    void BGSoundSetting();

protected:
    void OnCreate() override;
    void OnEnable() override { OpenOptionMenu(false); }

private:
    void OpenFromFan(WindowIds window);
    void ShowMarks();

    Node* m_Option = nullptr;
    std::vector<Node*> m_OptionObjs;
    std::array<Node*, 2> m_OptionCoverObjs{};   ///< The off marks of music and of effects.
    std::array<Node*, 2> m_OptionCoverObjs2{};  ///< Their on marks.
    Node* m_OptionImage = nullptr;
    bool isOpen = false;
};

}  // namespace game
