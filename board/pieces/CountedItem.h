#pragma once

#include "board/pieces/Item.h"

namespace game {

/// Base of the kinds whose number in play the rules depend on: `class KeyItem : public CountedItem<KeyItem>`. Shadows
/// and flying copies count while they exist.
template <class Kind, class Base = Item>
class CountedItem : public Base {
public:
    static inline PerScene<int> m_Count;

protected:
    void OnEnable() override { ++*m_Count; }
    void OnDisable() override {
        Base::OnDisable();
        --*m_Count;
    }
};

}  // namespace game
