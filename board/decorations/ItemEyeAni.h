#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

/// Blinks a piece's eyes, which are the sprites of the children "open" and "close".
///
/// Template keys: `m_openSprite` and `m_closeSprite`, by colour (see SpriteList.h); `openAfter` and `closeAfter`, each
/// a range of seconds.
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

    FloatRange m_openAfter{1, 3};
    FloatRange m_closeAfter{3, 5};
    SpriteRenderer* m_open = nullptr;
    SpriteRenderer* m_close = nullptr;
    std::vector<const Sprite*> m_openSprite;
    std::vector<const Sprite*> m_closeSprite;
};

}  // namespace game
