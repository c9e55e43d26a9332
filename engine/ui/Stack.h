#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Lines up its node's active children by their sizes, left to right or top to bottom, around the node's centre.
///
/// Template keys: `vertical`, `spacing`, and `fit`, which makes the node as long as the line, with `padding` at each
/// end.
class Stack final : public Component {
public:
    bool vertical = false;
    float spacing = 0;
    bool fit = false;
    float padding = 0;

    /// Happens by itself late in every frame.
    void Arrange();

protected:
    void Configure(const Props& props) override;
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine
