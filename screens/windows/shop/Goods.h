#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "services/store/ProductKind.h"

// How the windows that sell and give things show them.

namespace game {

/// The coin for any number that is not a booster's slot.
std::string_view IconOfBooster(int slot);
/// "x3".
std::string TimesText(int count);
/// The store's price or, while the store has not told, the store table's.
std::string PriceText(ProductKind product);
/// Draws the eye to an amount that has changed.
void Pulse(Node& amount);

}  // namespace game
