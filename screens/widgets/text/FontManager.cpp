/*
 * Tells the shared font service which language to shape for, then turns on best fit and picks the
 * Korean or the default font for the label. Without a label it changes nothing, not even the
 * shared language.
 */
#include "screens/widgets/text/FontManager.h"

#include "core/tables/TableDataManager.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

/// Decides the regional shapes of Chinese characters.
std::string_view LanguageTag(Language language) {
    if (language == Language::ZH_TW) return "zh-TW";
    if (language == Language::ZH_CN) return "zh-CN";
    // The enum's value is the index here, so the order of the codes must match that of `Language`.
    return kLanguageCodes[static_cast<std::size_t>(language)];
}

}  // namespace

REGISTER_COMPONENT(FontManager);

void FontManager::FontSetting() {
    Text* label = node().Get<Text>();
    if (!label) return;
    const Language language = TableDataManager::Instance()->CurrentLanguage();
    Fonts::Current().SetLanguage(std::string(LanguageTag(language)));
    label->SetBestFit(true);
    label->SetFont(language == Language::KO ? Ko_Regular : Default_Regular);
}

}  // namespace game
