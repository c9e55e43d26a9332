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

    // The buttons, in `Language` order.
    void ko_Click() { Choose("ko"); }
    void en_Click() { Choose("en"); }
    void ja_Click() { Choose("ja"); }
    void ch_tw_Click() { Choose("zh_tw"); }
    void ch_cn_Click() { Choose("zh_cn"); }
    void hi_Click() { Choose("hi"); }
    void ar_Click() { Choose("ar"); }
    void ru_Click() { Choose("ru"); }
    void de_Click() { Choose("de"); }
    void pl_Click() { Choose("pl"); }
    void fr_Click() { Choose("fr"); }
    void it_Click() { Choose("it"); }
    void es_Click() { Choose("es"); }
    void pt_Click() { Choose("pt"); }
    void tr_Click() { Choose("tr"); }
    void th_Click() { Choose("th"); }
    void vi_Click() { Choose("vi"); }
    void id_Click() { Choose("id"); }
    void ms_Click() { Choose("ms"); }
    void uk_Click() { Choose("uk"); }
    void ro_Click() { Choose("ro"); }
    void nl_Click() { Choose("nl"); }

protected:
    void OnCreate() override;

private:
    static void Change();

    std::vector<Node*> m_languageList;  ///< The ticks, in `Language` order.
};

}  // namespace game
