#pragma once

#include <string>

#include "core/Prelude.h"

namespace game {

/// Plays an effect when the button on its node is pressed. Template key: `clip`; "" is silent.
class ButtonSound final : public Component {
protected:
    void Configure(const Props& props) override { props.Read("clip", m_clip); }
    void OnCreate() override;

private:
    std::string m_clip = "button_click";
};

}  // namespace game
