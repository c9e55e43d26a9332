/*
 * Maps a few flags onto animator states. `Init` reads them afresh on each enable and after each
 * change made here, while the animator's own events come back to clear its parameters.
 */
#include "screens/widgets/buttons/ButtonAniManager.h"

#include "core/GameManager.h"
#include "engine/animation/Animator.h"

namespace game {

REGISTER_COMPONENT(ButtonAniManager);

void ButtonAniManager::SetSpecialAni(bool special) {
    // Leaving the special state starts the press state first; `Init` then clears the press
    // parameter and may play another state over it.
    if (m_special_ani && !special) SetPressAni();
    m_special_ani = special;
    Init();
}

void ButtonAniManager::Init() {
    SetPressAniEnd();
    // `default_ani` wins over the special state, and the display state, played last, replaces
    // either. With none of the three set, the animator stays in its present state.
    if (default_ani)
        m_animator->Play("Button");
    else if (m_special_ani)
        m_animator->Play("Button_Special");
    if (button_diplay) m_animator->Play("Button_Display");
    if (GameManager::Instance() && button_pop) m_animator->SetBool("BUTTON_POP", true);
}

void ButtonAniManager::SetPressAni() {
    m_animator->SetBool("BUTTON_PRESS", true);
    m_animator->Play("Button_press");
}

void ButtonAniManager::SetPressAniEnd() {
    m_animator->SetBool("BUTTON_PRESS", false);
}

void ButtonAniManager::ButtonDisplayEnd() {
    m_animator->SetBool("BUTTON_DISPLAY", false);
}

void ButtonAniManager::EndButtonPop() {
    m_animator->SetBool("BUTTON_POP", false);
    // Cleared before `Init`, which would otherwise raise the parameter again.
    button_pop = false;
    default_ani = !m_special_ani;
    Init();
}

void ButtonAniManager::Configure(const Props& props) {
    props.Read("special_ani", m_special_ani);
    props.Read("default_ani", default_ani);
    props.Read("button_diplay", button_diplay);
    props.Read("button_pop", button_pop);
}

void ButtonAniManager::OnCreate() {
    m_animator = &node().Require<Animator>();
    m_animator->On("SetPressAniEnd", this, [this] { SetPressAniEnd(); });
    m_animator->On("ButtonDisplayEnd", this, [this] { ButtonDisplayEnd(); });
    m_animator->On("EndButtonPop", this, [this] { EndButtonPop(); });
}

}  // namespace game
