/*
 * Chains the node's children into a strip on the first frame, then shifts them all at each update
 * and puts a tile that has left the view behind its predecessor in the list. The list is treated
 * as a ring, so its order must match the order of the tiles.
 */
#include "screens/widgets/motion/BackgroundScrolling.h"

namespace game {

REGISTER_COMPONENT(BackgroundScrolling);

void BackgroundScrolling::Configure(const Props& props) {
    props.Read("speed", m_speed);
    props.Read("offset", m_offset);
    props.Read("left", m_left);
}

void BackgroundScrolling::OnFirstFrame() {
    m_backgrounds = node().Children();
    // The first tile keeps its own position and the rest line up from it: moving left, with tiles
    // 100 wide and an offset of 10, they stand 110 apart.
    for (std::size_t i = 1; i < m_backgrounds.size(); ++i) PlaceBehind(*m_backgrounds[i], *m_backgrounds[i - 1]);
}

// All tiles move before any goes to the back, or the gap would grow by a step with each round.
void BackgroundScrolling::Update() {
    for (Node* tile : m_backgrounds) tile->position.x += (m_left ? -m_speed : m_speed) * Time::kStep;
    const std::size_t count = m_backgrounds.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding `count` keeps the unsigned index from wrapping below zero: of 3 tiles, tile 0
        // follows tile 2.
        if (HasLeftView(*m_backgrounds[i])) PlaceBehind(*m_backgrounds[i], *m_backgrounds[(i + count - 1) % count]);
    }
}

bool BackgroundScrolling::HasLeftView(const Node& tile) const {
    const Rect view = node().Bounds(), own = tile.Bounds();
    return m_left ? tile.position.x + own.max.x < view.min.x : tile.position.x + own.min.x > view.max.x;
}

void BackgroundScrolling::PlaceBehind(Node& tile, const Node& ahead) const {
    const float pitch = ahead.Bounds().Size().x + m_offset;
    tile.position = ahead.position + Vec3(m_left ? pitch : -pitch, 0, 0);
}

}  // namespace game
