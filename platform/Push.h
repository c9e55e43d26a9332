#pragma once

#include <string>

#include "engine/base/Event.h"

namespace platform {

/// Messages sent to this device from outside.
class Push {
public:
    struct Message {
        std::string from;
    };

    /// The token is a secret: whoever has it can reach the device.
    engine::Event<const std::string&> tokenReceived;
    engine::Event<const Message&> messageReceived;

    virtual ~Push() = default;

    /// Notices begin after this.
    virtual void Register() = 0;
};

}  // namespace platform
