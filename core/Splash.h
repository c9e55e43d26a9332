#pragma once

#include "core/Prelude.h"

namespace game {

/// The first scene: the maker's logo for a moment, then the game. Template keys: `ci_aos`, `ci_ios`.
class Splash final : public Component {
protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Routine Co_LoadGame();

    Image* splashlogo = nullptr;
    const Sprite* ci_aos = nullptr;
    const Sprite* ci_ios = nullptr;
};

}  // namespace game
