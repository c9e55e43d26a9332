#pragma once

#include "board/Board.h"

namespace game {

/// The two pieces of a combination as they were when it began. A later swipe does not change it.
struct SwappedPair {
    struct Half {
        Handle<Item> piece;
        Board* cell;
        ItemType kind;
        ColorType color;

        explicit Half(Item& item) : piece(item), cell(item.m_Board), kind(item.m_ItemType), color(item.m_Color) {}

        /// What a flash goes over; null once the piece has gone.
        SpriteRenderer* Sprite() const {
            const Item* item = piece.Live();
            return item ? item->m_SpriteRender : nullptr;
        }
    };

    Half a{**Item::Swap_A};  ///< The piece that the player dragged. It is drawn on the other's cell by now.
    Half b{**Item::Swap_B};

    /// Where the combination goes off.
    Board* Centre() const { return b.cell; }
    /// The dragged piece if it is of that kind, and otherwise the other.
    const Half& OfKind(ItemType kind) const { return a.kind == kind ? a : b; }
    const Half& PartnerOf(const Half& half) const { return PartnerOf(half.cell); }
    const Half& PartnerOf(const Board* cell) const { return cell == a.cell ? b : a; }
    bool IsWhole() const { return a.piece.Live() && b.piece.Live(); }

    /// Bursts the partner without its own ability. The piece that fires is bursting already, and ignores this.
    void Consume() const {
        for (const Half* half : {&a, &b}) {
            if (const Item* item = half->piece.Live()) item->m_Board->CombineBrust(ItemType::None);
        }
    }
};

}  // namespace game
