#pragma once

#include "core/Prelude.h"

namespace game {

/// Keeps its node where another one is. Template key: `target`, the name of a node below the same parent.
class Follow final : public Component {
public:
    Handle<Node> FollowObj;

protected:
    void Configure(const Props& props) override;
    void Update() override;
};

}  // namespace game
