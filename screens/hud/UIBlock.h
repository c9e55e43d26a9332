#pragma once

#include "core/Prelude.h"

namespace game {

/// Two bars that cover the screen above and below the rows that the board uses. They take their places whenever they
/// are shown, so the board must be laid out by then.
class UIBlock final : public Component {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Image* Top_spr = nullptr;
    Image* Bottom_spr = nullptr;
};

}  // namespace game
