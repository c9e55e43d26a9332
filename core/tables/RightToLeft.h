#pragma once

#include <string>
#include <string_view>

namespace game {

/// Readies a UTF-8 text for a reader of Arabic: digits that follow Arabic script become Arabic-Indic, and those that
/// follow Latin letters, or nothing, stay as they are. The text stays in reading order, because the engine joins and
/// reorders letters when it lays a label out.
std::string ConvertRightToLeft(std::string_view text);

}  // namespace game
