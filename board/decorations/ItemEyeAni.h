#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

/// Blinks a piece's eyes, which are the sprites of the children "open" and "close".
///
/// Template keys: `m_openSprite` and `m_closeSprite`, by colour (see SpriteList.h); the four times, in seconds.
class ItemEyeAni final : public Component {
public:
    /// An index beyond a list shows its first entry.
    void SetColor(int idx);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Co_Blink()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Co_Blink();
    void ShowEyes(bool open);

    // Closed eyes open after a time between the first two; open eyes close after one between the others.
    float m_openMinTime = 1;
    float m_openMaxTime = 3;
    float m_closeMinTime = 3;
    float m_closeMaxTime = 5;
    SpriteRenderer* m_open = nullptr;
    SpriteRenderer* m_close = nullptr;
    std::vector<const Sprite*> m_openSprite;
    std::vector<const Sprite*> m_closeSprite;
};

}  // namespace game
