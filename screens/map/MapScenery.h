#pragma once

#include <vector>

#include "core/Prelude.h"

namespace engine {
class ScrollView;
}

namespace game {

/// The landscape under the stage buttons: a column of tiles that runs through its moods in turn, upwards from its
/// node. Only the tiles in view exist and move.
///
/// Template keys: `moods` (the tiles' templates), `tileHeight`.
class MapScenery final : public Component {
protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void LateUpdate() override;

private:
    Node& TileOf(int mood);

    std::vector<const Template*> m_moods;
    std::vector<Node*> m_tiles;  ///< One for each mood, made when it first comes into view.
    float m_tileHeight = 1;
    ScrollView* m_view = nullptr;
};

}  // namespace game
