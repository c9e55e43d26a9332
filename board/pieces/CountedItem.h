#pragma once

#include "board/pieces/Item.h"

namespace game {

/// Base of the kinds whose number in play the rules depend on: `class KeyItem : public CountedItem<KeyItem>`. Shadows
/// and flying copies count while they exist.
template <class Kind>
class CountedItem : public Item {
public:
    static inline PerScene<int> m_Count;

protected:
    void OnEnable() override { ++*m_Count; }
    void OnDisable() override {
        Item::OnDisable();
        --*m_Count;
    }
};

}  // namespace game
