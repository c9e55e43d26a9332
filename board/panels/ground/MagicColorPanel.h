#pragma once

#include "board/panels/InertPanel.h"

namespace game {

/// A floor that gives the piece on it another colour after every move.
class MagicColorPanel final : public InertPanel {
public:
    /// Shines, from the start.
    void PlayEffect() override;

protected:
    void OnCreate() override;

private:
    ParticleSystem* Shine = nullptr;
};

}  // namespace game
