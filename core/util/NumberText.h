#pragma once

#include <cstdint>
#include <locale>
#include <string>

namespace game {

/// How the player's system writes large amounts: the mark between groups of digits, and the sizes of the groups from
/// the right in the way of `std::numpunct::grouping` (the last size repeats).
struct NumberStyle {
    std::string separator = ",";
    std::string grouping = "\3";
};

/// The style of a locale. One that groups nothing, as the "C" locale, gets the default, "12,500"; a space becomes a
/// no-break space, so that an amount never ends a line half-way.
NumberStyle NumberStyleOf(const std::locale& locale);

/// The style of the environment's locale (LC_ALL, LC_NUMERIC, LANG), read once. The default when it names a locale that
/// the system does not have.
const NumberStyle& SystemNumberStyle();

/// An amount as the player sees it, with its thousands set apart: "12,500", or "12.500" on a German system.
std::string GroupedNumber(std::int64_t value, const NumberStyle& style = SystemNumberStyle());

}  // namespace game
