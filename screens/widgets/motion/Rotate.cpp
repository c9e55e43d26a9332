/*
 * Advances the angle at each update and wraps it at a full turn, so that 359 plus 2 becomes 1.
 */
#include "screens/widgets/motion/Rotate.h"

namespace game {

REGISTER_COMPONENT(Rotate);

void Rotate::Update() {
    node().rotation = std::fmod(node().rotation + speed * Time::kStep, 360.f);
}

}  // namespace game
