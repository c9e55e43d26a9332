#pragma once

#include <string_view>
#include <vector>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// The choice of language: one button for each, named by its code.
class LanguageWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override { Close(); }
    /// Stores the choice, and puts every label on the screen into that language.
    void Choose(std::string_view code);

protected:
    void OnCreate() override;

private:
    static void Change();

    std::vector<Node*> m_languageList;  ///< The ticks, in `Language` order.
};

}  // namespace game
