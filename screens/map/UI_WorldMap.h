#pragma once

#include "screens/UI_Base.h"

namespace game {

class UI_WorldMap final : public UI_Base, public SingleInstance<UI_WorldMap> {
public:
    UI_WorldMap() : UI_Base(GAMESTATE::WorldMap) {}
    void StartUI() override {}
    void EndUI() override {}
    void UpdateUI() {}
};

}  // namespace game
