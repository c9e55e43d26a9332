/*
 * Holds one unowned pointer to the running game's services, which Install replaces and Current
 * dereferences, throwing while it is null.
 */
#include "platform/Services.h"

#include <stdexcept>

namespace platform {
namespace {

Services* installed = nullptr;

}  // namespace

Services& Services::Current() {
    if (!installed) throw std::logic_error("no platform services are installed: make them before loading a scene");
    return *installed;
}

void Services::Install(Services* services) {
    installed = services;
}

}  // namespace platform
