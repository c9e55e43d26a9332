#pragma once

#include "core/Prelude.h"
#include "engine/input/Pointer.h"

namespace game {

/// Opens the address of a link in the label on its node when that link is tapped. The node needs a `Collider`.
class TextLinks final : public Component, public PointerListener {
public:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace game
