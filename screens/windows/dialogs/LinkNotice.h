#pragma once

#include <string>

namespace game {

/// Opens a web or mail address on the device. Where nothing there can open it, a notice gives the player the address
/// to visit or write to by other means.
void OpenLinkOrShowAddress(const std::string& address);

}  // namespace game
