/*
 * Keeps a short set of landscape tiles under the visible part of a scrolling map by moving each
 * one to the next row it is needed in.
 */
#include "screens/map/MapScenery.h"

#include "engine/ui/ScrollView.h"

namespace game {

REGISTER_COMPONENT(MapScenery);

void MapScenery::Configure(const Props& props) {
    props.Read("moods", m_moods);
    props.Read("tileHeight", m_tileHeight);
    if (m_moods.empty() || m_tileHeight <= 0) props.Fail("scenery needs a mood and tiles of some height");
}

void MapScenery::OnCreate() {
    m_view = node().GetInParents<ScrollView>();
    m_tiles.resize(m_moods.size());
}

void MapScenery::LateUpdate() {
    const int moods = static_cast<int>(m_moods.size());
    const float bottom = m_view->Offset() - node().position.y;
    const float top = bottom + m_view->node().Bounds().Size().y;
    const int first = std::max(static_cast<int>(bottom / m_tileHeight), 0);

    // Consecutive rows use each mood once, so no tile is wanted twice. With 3 moods, tiles 1000
    // high and a view from 2500 to 3700, rows 2 and 3 show moods 2 and 0, and row 4 is hidden.
    for (int index = first; index < first + moods; ++index) {
        const int mood = index % moods;
        const float foot = static_cast<float>(index) * m_tileHeight;
        if (foot < top) TileOf(mood).position.y = foot + m_tileHeight / 2;
        if (m_tiles[mood]) m_tiles[mood]->SetActive(foot < top);
    }
}

Node& MapScenery::TileOf(int mood) {
    if (!m_tiles[mood]) m_tiles[mood] = &m_moods[mood]->Instantiate(node());
    return *m_tiles[mood];
}

}  // namespace game
