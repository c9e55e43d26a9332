#pragma once

#include "core/Prelude.h"

namespace game {

/// Chooses among the states of a button's `Animator` (see ui/parts/lively), whose events call the end operations.
///
/// Template keys: `special_ani`, `default_ani`, `button_diplay`, `button_pop`.
class ButtonAniManager final : public Component {
public:
    bool default_ani = false;
    bool button_diplay = false;
    bool button_pop = false;

    bool special_ani() const { return m_special_ani; }
    void SetSpecialAni(bool special);

    void Init();
    void SetPressAni();
    void SetPressAniEnd();
    void ButtonDisplayEnd();
    void EndButtonPop();

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnEnable() override { Init(); }

private:
    bool m_special_ani = false;
    Animator* m_animator = nullptr;
};

}  // namespace game
