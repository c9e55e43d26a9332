/*
 * Flips a stored state on each click and shows it through the child "mark".
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"
#include "engine/templates/Props.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (on == m_on) return;
    SetOnQuietly(on);
    changed.Raise(on);
}

void Toggle::SetOnQuietly(bool on) {
    m_on = on;
    node().Child("mark").SetActive(on);
}

void Toggle::Configure(const Props& props) {
    Button::Configure(props);
    props.Read("on", m_on);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    // Brings the mark into line with the configured state, without raising `changed`.
    SetOnQuietly(m_on);
    clicked.Subscribe(this, [this] { SetOn(!m_on); });
}

}  // namespace engine
