#pragma once

#include "core/Prelude.h"

namespace engine {
class ScrollView;
}

namespace game {

/// Holds its node at the middle of the view of the scroll view above it, however far the content is scrolled. What it
/// holds moves across the screen as if it were above the list, yet draws among the content's layers: behind whatever
/// the content adds after it, such as the stage buttons.
class StayInView final : public Component {
protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    ScrollView* m_view = nullptr;
};

}  // namespace game
