#pragma once

#include <optional>

#include "core/Prelude.h"

namespace game {

/// Base of the components that loop one property of their node. A loop starts by itself, and pauses while disabled.
///
/// Template keys: `from`, `to`, `duration`, `delay`, `loops`, `loopType` ("Restart", "Yoyo", "Incremental"), and
/// `ease` (a name) or `curve`.
class TweenLoop : public Component {
public:
    Curve m_animationCurve = Curve::Ramp();
    float m_duration = 0.5f;
    float m_delay = 0;
    int m_loop = Tween::kForever;
    LoopType m_loopType = LoopType::Yoyo;

    void PlayForward();
    void PlayBackwards();
    void Pause() { m_tween.Pause(); }
    /// Back to the start, and paused.
    virtual void ResetToBeginning() { m_tween.Rewind(); }
    /// Goes back to the start, and from there either loops or rests.
    void SetRunning(bool running);

protected:
    void Configure(const Props& props) override;
    void OnFirstFrame() override { PlayForward(); }
    void OnEnable() override;
    void OnDisable() override { Pause(); }

    /// Sets the start value and makes one pass; an empty tween when there is nothing to animate.
    virtual Tween MakePass() = 0;

private:
    void Build();

    std::optional<Ease> m_ease;
    Tween m_tween;
    bool m_built = false;
};

}  // namespace game
