#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// A space at which a line may end; the no-break spaces are not.
bool IsSpace(char32_t c);

/// Whether a line may end between two characters: after spaces and hyphens, and between Chinese or Japanese characters
/// unless that would strand a punctuation mark.
bool CanBreakBetween(char32_t before, char32_t after);

/// Readies a text for right-to-left display: digits that follow Arabic letters take their Arabic-Indic shapes. The text
/// stays in reading order, since letters are joined and reordered line by line when they are laid out.
std::string ConvertRightToLeft(std::string_view text);

}  // namespace engine
