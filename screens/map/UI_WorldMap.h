#pragma once

#include "screens/UI_Base.h"

namespace game {

/// The root of the world map. Each entry greets the player with at most one window: a decoration that was won, or else
/// the first of the hot-time gift, the daily gift, the rating prompt and the offer to remove advertising that is due.
class UI_WorldMap final : public UI_Base, public SingleInstance<UI_WorldMap> {
public:
    UI_WorldMap() : UI_Base(GAMESTATE::WorldMap) {}

    void StartUI() override;
    void EndUI() override {}
    void UpdateUI();
};

}  // namespace game
