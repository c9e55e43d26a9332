#pragma once

#include "board/pieces/special/SpecialItem.h"

namespace game {

/// Clears every piece of one colour: that of the piece that it is swapped with, or else any. With a special piece it
/// turns a colour into that kind, and with another rainbow it clears the board.
class RainbowItem final : public SpecialItem {
public:
    Node* m_Effect = nullptr;  ///< The glow from which its bolts leave.

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action complete) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action complete) override;
    void MissionApply() override;

    /// The glow and the racing aura of a rainbow that is taking aim.
    void PlayEffect() override;
    void StopEffect();
    void PlayBrust();

    /// Winds up for the blast of two rainbows; gives the seconds that this takes, none for a rainbow without a body.
    float CombineAni();
    void PlayCombineEffect() { ShowCombineEffect(true); }
    void StopCombineEffect() { ShowCombineEffect(false); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void Darken() override { ShowDecorations(false); }

private:
    void AnimationIdle();
    Routine Co_Idle();
    void ShowDecorations(bool shown);
    void ShowCombineEffect(bool shown);

    Node* m_AuraEffect = nullptr;   ///< Null when the template has no aura.
    float m_AuraEffectSpeed = 100;  ///< Degrees a second, clockwise.
    Node* m_spriteAni1 = nullptr;
    Node* m_spriteAni2 = nullptr;
    Node* m_CombineEffect1 = nullptr;
    Node* m_CombineEffect2 = nullptr;
    int loopCount = 0;  ///< Passes of the idle since it last began.
    RoutineHandle m_idling;
};

}  // namespace game
