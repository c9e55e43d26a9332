#pragma once

#include "core/Prelude.h"

namespace game {

/// Base of a decoration's own motion. Template keys: `loop`, and `cantLoop`, which fixes it.
class WorldObjectAnimation : public Component {
public:
    bool IsCantLoop = false;
    bool IsLoop = false;

    virtual bool IsPlay() const = 0;
    /// Starts the motion.
    virtual void Actor() = 0;

    void SetLoop(bool isLoop) {
        if (!IsCantLoop) IsLoop = isLoop;
    }
    bool Active() const { return IsEnabled(); }
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

protected:
    void Configure(const Props& props) override {
        props.Read("loop", IsLoop);
        props.Read("cantLoop", IsCantLoop);
    }

    bool m_IsPlay = false;
};

}  // namespace game
