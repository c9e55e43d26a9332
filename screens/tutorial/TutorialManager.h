#pragma once

#include "core/Prelude.h"

namespace game {

class Item;

/// Leads the player through the first moves of a stage that brings something new.
class TutorialManager final : public Component, public SingleInstance<TutorialManager> {
public:
    bool isTutorial = false;

    /// Shows the first of the stage's pages in that range; false when there are none.
    bool Tutorial_Start(int stage, int start_page, int end_page);
    void Tutorial_End();
    void OnClick_Skip();

    // Whether the present page allows the move.
    bool TrySwitchingApply(Item* a, Item* b);
    bool TryClickApply(Item* a);
    // The move has been made.
    void SwitchingApply(Item* a, Item* b);
    void ClickApply(Item* a);
};

}  // namespace game
