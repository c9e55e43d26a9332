#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that flips between on and off, and shows its child "mark" while on. Template key: `on`.
class Toggle final : public Button {
public:
    Event<bool> changed;

    bool IsOn() const { return m_on; }
    /// Raises `changed` on a real change.
    void SetOn(bool on);
    void SetOnQuietly(bool on);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;

private:
    bool m_on = false;
};

}  // namespace engine
