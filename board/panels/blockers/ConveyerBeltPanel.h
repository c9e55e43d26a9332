#pragma once

#include "board/panels/InertPanel.h"
#include "core/stage/ConveyerBeltInfo.h"

namespace game {

class Item;

/// One cell of a belt that carries its pieces a cell further after every move. The piece that slides off the end comes
/// back, as a copy, at the start. All cells lift their pieces before any moves, so their order does not matter.
class ConveyerBeltPanel final : public InertPanel {
public:
    static constexpr float ConveyerBeltSpeed = 1.2f;  ///< World units a second.
    static constexpr Ease ConveyerBeltEase = Ease::InOutQuad;

    ConveyerBeltInfo m_ConveyerBeltInfo;
    Board* m_EndBoard = nullptr;  ///< On a start cell: the end of the same belt.

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Swells the portal at the belt's open end.
    void PlayEffect() override;

    /// Lifts the cell's piece into `CoveyerItem`.
    void ConveyerBeltInItSetting();
    /// Calls `complete` once, when this cell's share of the move is over.
    void ConveyerBeltMove(Action complete) { StartRoutine(Co_Move(std::move(complete))); }
    /// After every cell's move.
    void ConveyerBeltStop();

protected:
    void OnCreate() override;

private:
    void LayTile();
    void PlaceOpenEnd();
    void SetArrow(bool onoff);

    Routine Co_Move(Action complete);
    Item* BringCopyOfLast();
    Item* TakeFromFeeder();
    Tween Receive(Item* piece, float depth);
    Tween SendOff();

    Node* m_Mask = nullptr;
    Node* m_Particle = nullptr;           ///< The open end's portal; null when the template has none.
    Node* m_pointer = nullptr;            ///< Shows between two pieces which way the belt runs.
    Animator* m_moveAnimator1 = nullptr;  ///< The moving arrows of a straight cell,
    Animator* m_moveAnimator2 = nullptr;  ///< of a turning one,
    Animator* m_moveAnimator = nullptr;   ///< and of this one.
};

}  // namespace game
