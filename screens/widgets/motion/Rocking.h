#pragma once

#include "screens/widgets/motion/WorldObjectAnimation.h"

namespace game {

/// Rocks a node between two angles. Template keys: `target` (a child's name), `min`, `max`, `delay`, `repeat`.
class Rocking final : public WorldObjectAnimation {
public:
    Node* Terget = nullptr;  ///< The component's own node, unless set.
    int RotateZ_Max = 10;
    int RotateZ_Min = -10;
    float DelayTime = 0.1f;
    float RepeatTime = 1;

    void Init();
    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

protected:
    void Configure(const Props& props) override;
    void OnCreate() override { m_StartPos = node().position; }
    void OnFirstFrame() override { OnEnable(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnWorkCancelled() override;

private:
    Routine Co_Rock();
    void SwingTo(int degrees);

    Vec3 m_StartPos{0};
};

}  // namespace game
