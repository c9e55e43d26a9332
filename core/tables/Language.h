#pragma once

#include <array>
#include <string_view>

namespace game {

/// The languages on offer. The value is stored in the preferences and is the column of the text table.
enum class Language { KO, EN, JA, ZH_TW, ZH_CN, HI, AR, RU, DE, PL, FR, IT, ES, PT, TR, TH, VI, ID, MS, UK, RO, NL };

/// In `Language` order.
inline constexpr std::array<std::string_view, 22> kLanguageCodes{"ko", "en", "ja", "zh_tw", "zh_cn", "hi", "ar", "ru",
                                                                 "de", "pl", "fr", "it",    "es",    "pt", "tr", "th",
                                                                 "vi", "id", "ms", "uk",    "ro",    "nl"};

/// The languages with texts of their own. The others show English.
inline constexpr std::array kShownLanguages{Language::KO, Language::EN, Language::JA, Language::ZH_TW, Language::ZH_CN,
                                            Language::RU, Language::DE, Language::PL, Language::FR,    Language::IT,
                                            Language::ES, Language::PT, Language::RO};

}  // namespace game
