#pragma once

#include <vector>

#include "board/pieces/objective/SkinnedItem.h"

namespace game {

/// A monster that eats the pieces that it is matched with. Once it is full, a tap selects it and a release on any other
/// piece throws it there, for no move; it blasts that place and stays there, hungry again. Nothing bursts it.
class JellyMon final : public SkinnedItem {
public:
    static inline PerScene<Handle<JellyMon>> m_BrustJellyMon;  ///< The one that is selected for a throw.
    static inline PerScene<bool> JellyMon_Fly;                 ///< One is in the air.

    int m_EatCnt = 0;
    int m_MaxEatCnt = 11;

    /// Throws the selected one at that cell, if it may be thrown now.
    static void JellyMonDrop(Board* cell);

    bool m_IsFull() const { return m_EatCnt >= m_MaxEatCnt; }
    void EatCount();
    void FullCheck();
    void SetFullSprite();

    void PlayIdle();
    /// Munches.
    void Animation_play();
    void Animation_Stop();
    void Animation_Fly();

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    void SetSprite(int index) override;
    void ResetSprite() override;
    void OnClickAnimation() override {}
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override;
    void Update() override;
    void OnWorkCancelled() override;

private:
    static void Select(JellyMon* monster);

    void ShowBelly();
    void ShowReady(bool ready);
    void FlyTo(Board* cell);
    void Land(Board* cell);
    void SettleIn(Board* cell);

    Node* m_actor = nullptr;         ///< Mirrored to face the way of a throw.
    Node* TouchEffect = nullptr;     ///< The glow of a full one; null when the template has none.
    Node* TutorialEffect = nullptr;  ///< The hint of a full one; null when the template has none.
    std::vector<Node*> m_bellies;    ///< Its pictures, from empty to full.
    bool ani_play = false;           ///< It has begun to eat, and may be full by the next frame.
};

}  // namespace game
