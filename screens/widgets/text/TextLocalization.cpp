/*
 * Writes the table's text to the label on enabling, and again with the font at each `ChangeCall`,
 * to which it listens only while enabled.
 */
#include "screens/widgets/text/TextLocalization.h"

#include "core/tables/TableDataManager.h"
#include "engine/ui/Text.h"
#include "screens/widgets/text/FontManager.h"

namespace game {

REGISTER_COMPONENT(TextLocalization);

void TextLocalization::Change() {
    ReadText();
    if (FontManager* font = node().Get<FontManager>()) font->FontSetting();
}

void TextLocalization::OnEnable() {
    // A language change during the disabled time went unheard, so the text is read anew.
    ReadText();
    ChangeCall->Subscribe(this, [this] { Change(); });
}

void TextLocalization::ReadText() {
    Text* label = node().Get<Text>();
    if (label && TextIndex >= 0) label->SetText(TableDataManager::Instance()->GetLocalizeText(TextIndex));
}

}  // namespace game
