#include "screens/widgets/text/TextLinks.h"

#include "engine/ui/Text.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace game {

REGISTER_COMPONENT(TextLinks);

void TextLinks::OnPointerClick(const PointerEvent& event) {
    const std::string address = node().Require<Text>().LinkAt(event.world);
    if (!address.empty()) platform::Services::Current().device.OpenLink(address);
}

}  // namespace game
