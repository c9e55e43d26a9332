/*
 * Raises `clicked` for a click while `interactable` is true, and gives its node a collider if it
 * has none.
 */
#include "engine/ui/Button.h"

#include "engine/input/Collider.h"
#include "engine/scene/Node.h"
#include "engine/templates/Props.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable) clicked.Raise();
}

void Button::Configure(const Props& props) {
    props.Read("interactable", interactable);
}

void Button::OnCreate() {
    if (!node().Get<Collider>()) node().Add<Collider>();
}

}  // namespace engine
