#pragma once

#include "platform/Push.h"
#include "platform/local/Switchboard.h"

namespace platform {

/// Hands out a token to which nobody can send.
class LocalPush final : public Push {
public:
    explicit LocalPush(Switchboard& switchboard) : m_switchboard(switchboard) {}

    void Register() override {
        m_switchboard.Answer(Call::PushRegistration, [this](Outcome outcome) {
            if (outcome == Outcome::Normal) tokenReceived.Raise("local-device-token");
        });
    }

private:
    Switchboard& m_switchboard;
};

}  // namespace platform
