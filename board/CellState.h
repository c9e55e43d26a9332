#pragma once

#include "core/Enums.h"

namespace game {

class Board;
class Item;
class Panel;

/// What a cell's panels have made of it. All of it is forgotten when the next stage is set up.
struct CellMarks {
    bool IsCreatorEmpty = false;
    bool IsCreatorFood = false;
    bool IsCreatorSprial = false;
    bool IsCreatorTimeBomb = false;
    bool IsCreatorFoodSprial = false;
    bool IsCreatorFoodTimeBomb = false;
    bool IsCreatorSprialTimeBomb = false;
    bool IsCreatorKey = false;
    bool IsCreatorKeyFood = false;
    bool IsCreatorKeyTimeBomb = false;
    bool IsWarpInBoard = false;
    bool IsWarpOutBoard = false;
    bool IsConveyerBeltBoard = false;
    bool IsCakeBoard = false;
    bool IsJamBoard = false;
    bool IsRingBoard = false;
    bool IsSteleHide = false;

    Board* m_warpInBoard = nullptr;   ///< On a warp exit: its entrance.
    Board* m_warpOutBoard = nullptr;  ///< On a warp entrance: its exit.
    Panel* m_warpInPanel = nullptr;
    Panel* m_warpOutPanel = nullptr;
};

/// What is going on in a cell, or is due there. All of it is forgotten when the cell's work is cancelled.
struct CellActivity {
    bool IsMatchingCheck = false;  ///< The next match test must look here.
    bool IsMatchBrust = false;     ///< Found in a match, and about to burst.
    bool IsItemBrusting = false;   ///< The piece is bursting, being taken, or locked.
    bool IsPanelBrusting = false;  ///< A panel hit is running or pending; another one is lost meanwhile.
    int PanelBrustingCount = 0;    ///< Panel hits begun and not yet credited.
    bool IsDropAnim = false;       ///< A piece is on its way in.

    ItemType m_NextItemType = ItemType::None;  ///< What the burst leaves behind: the piece that a match earned.
    Item* CoveyerItem = nullptr;               ///< The piece that a moving belt has lifted off this cell.

    // The hits of one burst share one floating score, which waits until every share is in.
    bool m_ScoreShowing = false;
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;
};

}  // namespace game
