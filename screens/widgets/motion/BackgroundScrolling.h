#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

/// Moves its node's children, as an endless strip of tiles, across the node's rectangle.
///
/// Template keys: `speed`, `offset` (the gap between tiles), `left`.
class BackgroundScrolling final : public Component {
public:
    float m_speed = 0;
    float m_offset = 0;
    bool m_left = true;

protected:
    void Configure(const Props& props) override;
    void OnFirstFrame() override;
    void Update() override;

private:
    bool HasLeftView(const Node& tile) const;
    void PlaceBehind(Node& tile, const Node& ahead) const;

    std::vector<Node*> m_backgrounds;
};

}  // namespace game
