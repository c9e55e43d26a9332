#pragma once

#include "board/pieces/Item.h"

namespace game {

/// A monster that eats matched pieces of its colour and, once full, can be thrown at any cell.
class JellyMon final : public Item {
public:
    static inline PerScene<Handle<JellyMon>> m_BrustJellyMon;  ///< The one that is selected for a throw.

    static void JellyMonDrop(Board* cell);

    bool m_IsFull() const;
    void Animation_play();
    void EatCount();
    void FullCheck();
};

}  // namespace game
