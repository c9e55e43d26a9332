#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes its node's rectangle pressable. Template key: `interactable`.
class Button : public Component, public PointerListener {
public:
    /// When false the button still swallows presses.
    bool interactable = true;
    Event<> clicked;

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
};

}  // namespace engine
