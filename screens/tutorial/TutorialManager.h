#pragma once

#include "core/Prelude.h"

namespace game {

class Item;

/// Leads the player through the first moves of a stage that brings something new.
class TutorialManager final : public Component, public SingleInstance<TutorialManager> {
public:
    bool isTutorial = false;
};

}  // namespace game
