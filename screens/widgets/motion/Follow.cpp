/*
 * Copies a sibling's world position to its node at every update, and leaves the node alone without
 * a target.
 */
#include "screens/widgets/motion/Follow.h"

namespace game {

REGISTER_COMPONENT(Follow);

void Follow::Configure(const Props& props) {
    if (const Props* name = props.Find("target")) FollowObj = node().Parent()->Child(name->As<std::string>());
}

void Follow::Update() {
    if (FollowObj) node().SetWorldPosition(FollowObj->WorldPosition());
}

}  // namespace game
