#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace game {

/// Gives the label on its node the font of the current language, and lets it shrink to fit.
class FontManager final : public Component {
public:
    static constexpr std::string_view Ko_Regular = "New_Font/Korean-Regular";
    static constexpr std::string_view Default_Regular = "New_Font/Default-Regular";

    void FontSetting();

protected:
    void OnEnable() override { FontSetting(); }
};

}  // namespace game
