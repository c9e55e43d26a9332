#pragma once

#include "engine/base/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 screen{0};  ///< Pixels from the bottom left corner.
    Vec2 world{0};   ///< As seen by the camera of the listener's layer.
};

/// Mixed into a component that wants the mouse, or a finger. Events go to the live listeners on the
/// front-most `Collider`'s node or, if it has none, on the nearest ancestor that does.
///
/// The world and the interface are served apart: a listener in the world hears a press that lands on a window too,
/// and asks `Input::IsPointerOverInterface` if it cares.
class PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to what was pressed, wherever the pointer is now.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After a release over what was pressed, unless the press became a drag.
    virtual void OnPointerClick(const PointerEvent&) {}

    // Only a mouse has these.
    virtual void OnRightDown(const PointerEvent&) {}
    /// Goes to what was pressed, wherever the pointer is now.
    virtual void OnRightUp(const PointerEvent&) {}
    /// Positive is away from the user.
    virtual void OnPointerWheel(float /*notches*/) {}

protected:
    ~PointerListener() = default;
};

/// Mixed into an interface component that is dragged or scrolled through whatever lies inside it.
class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive is away from the user.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragListener() = default;
};

}  // namespace engine
