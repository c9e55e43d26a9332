#pragma once

#include "core/Prelude.h"

namespace game {

/// Keeps a shadow beneath its node, and lets the node seem to hop once whenever it is shown.
///
/// Template keys: `shadow` (the name of a node beside this one), `height`, `size`, `fadeIn`, `fadeOut`.
class ImageShadow final : public Component {
public:
    Handle<Node> m_shadow;
    float m_height = 0.2f;
    float m_size = 0.9f;
    float m_fadeIn = 0.5f;
    float m_fadeOut = 0.5f;

protected:
    void Configure(const Props& props) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Routine Co_Hop();

    float m_moveHeight = 0;
    Sequence m_hop;
};

}  // namespace game
