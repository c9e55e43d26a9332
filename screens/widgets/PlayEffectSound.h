#pragma once

#include <string>

#include "core/Prelude.h"

namespace game {

/// Plays an effect whenever its node is shown. Template key: `clip`.
class PlayEffectSound final : public Component {
public:
    std::string m_Clip;

protected:
    void Configure(const Props& props) override { props.Read("clip", m_Clip); }
    void OnEnable() override;
};

}  // namespace game
