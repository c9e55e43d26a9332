#include "screens/UI_Base.h"

namespace game {

class UI_WorldMap final : public UI_Base {
public:
    UI_WorldMap() : UI_Base(GAMESTATE::WorldMap) {}
    void StartUI() override {}
    void EndUI() override {}
};

REGISTER_COMPONENT(UI_WorldMap);

}  // namespace game
