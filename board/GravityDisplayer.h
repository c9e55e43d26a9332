#pragma once

#include "core/Prelude.h"

namespace game {

class Board;

/// A cell's arrow, which shows the way its pieces fall. Playing one plays those downstream a moment later, so a wave
/// runs over the board. A press on any piece fades them all.
///
/// Template keys: `alphaCurve`, `positionCurve`, both over the arrow's time from 0 to 1; `m_dropDirections`, the
/// arrow's sprite for each side that a cell is fed from (U, D, L, R).
class GravityDisplayer final : public Component {
public:
    /// True until an arrow of this stage has pointed any way but down.
    static bool UseDefaultGravity() { return !*s_unusualGravity; }
    static void ClearData() { *s_unusualGravity = false; }

    void Play();

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnWorkCancelled() override { SetAlpha(0); }

private:
    void Disable();
    Routine Co_Wave();
    Routine Co_FadeOut();
    void SetAlpha(float alpha);

    static inline PerScene<bool> s_unusualGravity;

    Curve alphaCurve;
    Curve positionCurve;
    std::vector<const Sprite*> m_dropDirections;
    Board* m_Board = nullptr;
    SpriteRenderer* m_target = nullptr;
    RoutineHandle AnimationRoutine;
};

}  // namespace game
