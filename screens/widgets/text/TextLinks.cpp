/*
 * Asks the label for the link at the tapped world position; an empty address means that there is
 * nothing to open.
 */
#include "screens/widgets/text/TextLinks.h"

#include "engine/ui/Text.h"
#include "screens/windows/dialogs/LinkNotice.h"

namespace game {

REGISTER_COMPONENT(TextLinks);

void TextLinks::OnPointerClick(const PointerEvent& event) {
    const std::string address = node().Require<Text>().LinkAt(event.world);
    if (!address.empty()) OpenLinkOrShowAddress(address);
}

}  // namespace game
