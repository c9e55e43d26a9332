#pragma once

#include "core/pool/BaseRestore.h"

namespace game {

/// Flies from one object to another, which then swells and trembles until the effect is over.
///
/// Template key: `VibrationTime`.
class RainbowMoveEffect final : public BaseRestore {
public:
    float VibrationTime = 0.8f;  ///< How long the swelling takes, at most.

    void SetInfo(Node& start, Node& end, float time);
    void ReStore() { Restore(); }

protected:
    void Configure(const Props& props) override;
    void OnDisable() override;
    void Update() override;

private:
    void DoMove();
    void RePosition();
    void OnVibration();

    Handle<Node> m_StartItem, m_EndItem;
    float m_Time = 0;
    Vec3 m_EndPos{0};
    bool vibration = false;
    bool on = true;  ///< The next jolt is to the right.
};

}  // namespace game
