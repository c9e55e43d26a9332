#pragma once

#include <algorithm>
#include <type_traits>

#include "engine/base/EnumNames.h"

namespace game {

/// Steps through the declared values of an enumeration, wrapping round. The order is that of the values' unsigned bit
/// patterns, so negative values come last.
class Extensions {
public:
    /// An undeclared value steps to the first.
    template <class E>
    requires std::is_enum_v<E>
    static constexpr E Next(E value) {
        constexpr auto kOrder = SteppingOrder<E>();
        return Following(kOrder.begin(), kOrder.end(), value);
    }

    /// An undeclared value steps to the last.
    template <class E>
    requires std::is_enum_v<E>
    static constexpr E Before(E value) {
        constexpr auto kOrder = SteppingOrder<E>();
        return Following(kOrder.rbegin(), kOrder.rend(), value);
    }

private:
    template <class E>
    static constexpr auto SteppingOrder() {
        auto values = engine::EnumValues<E>();
        std::sort(values.begin(), values.end(),
                  [](E a, E b) { return static_cast<unsigned>(a) < static_cast<unsigned>(b); });
        return values;
    }

    template <class Iterator, class E>
    static constexpr E Following(Iterator first, Iterator last, E value) {
        Iterator position = std::find(first, last, value);
        return position == last || ++position == last ? *first : *position;
    }
};

}  // namespace game
