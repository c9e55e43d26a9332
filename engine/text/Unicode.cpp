/*
 * Converts between UTF-8 and code points, tells where lines may break, and changes the digits that
 * follow Arabic letters. The digit change decodes, edits and encodes again, so malformed bytes
 * come out of it as U+FFFD.
 */
#include "engine/text/Unicode.h"

#include <fribidi.h>

#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kArabicIndicZero = 0x0660;

/// The lowest character that takes as many bytes as the index.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}…、。，．・：；？！）］｝」』】〉》〕”’ー〜～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndsLine = U"([{（［｛「『【〈《〔“‘";

bool IsAmong(char32_t c, std::u32string_view set) {
    return set.find(c) != set.npos;
}

/// Chinese and Japanese are written without spaces; Korean is not.
bool IsUnspaced(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Only the lead byte is taken until the whole sequence has proved good, so decoding resumes at
    // the very next byte. E2 82 41 gives U+FFFD twice and then 'A'.
    text.remove_prefix(1);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte with no lead before it.
    if (length == 1 || length > 4 || text.size() < length - 1) return kReplacement;

    char32_t c = lead & (0x7F >> length);
    for (const char next : text.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return kReplacement;
        c = (c << 6) | (next & 0x3F);
    }
    // Refuses sequences longer than needed, such as C0 80 for zero, as well as surrogates and
    // values beyond Unicode.
    if (c < kFirstOfLength[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
    text.remove_prefix(length - 1);
    return c;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t c : text) {
        int trailing = (c >= kFirstOfLength[2]) + (c >= kFirstOfLength[3]) + (c >= kFirstOfLength[4]);
        // The cast below keeps the low byte: with two trailing bytes, 0xFF80 >> 2 ends in E0, so
        // U+20AC becomes E2 82 AC.
        const char32_t leadBits = trailing == 0 ? 0 : 0xFF80 >> trailing;
        encoded += static_cast<char>(leadBits | (c >> (6 * trailing)));
        while (trailing-- > 0) encoded += static_cast<char>(0x80 | ((c >> (6 * trailing)) & 0x3F));
    }
    return encoded;
}

bool IsSpace(char32_t c) {
    return IsAmong(c, U" \t\u3000\u200B");
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // These refusals come first and override every permission below. In a run of spaces, only the
    // last allows a break.
    if (IsSpace(after) || IsAmong(after, kNeverStartsLine) || IsAmong(before, kNeverEndsLine)) return false;
    // A hyphen before a digit may be a minus sign, so "-5" stays whole, and so does "10-20".
    const bool hyphen = before == '-' && (after < '0' || after > '9');
    return IsSpace(before) || hyphen || IsUnspaced(before) || IsUnspaced(after);
}

std::string ConvertRightToLeft(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    bool afterArabic = false;
    bool inTag = false;
    for (char32_t& c : characters) {
        if (c == '<' || c == '{') inTag = true;
        if (c == '>' || c == '}') inTag = false;
        if (inTag) continue;  // Markup and placeholders are read by the program.
        const FriBidiCharType type = fribidi_get_bidi_type(c);
        // Only letters change the state, so spaces and punctuation between an Arabic word and its
        // number do not matter. Letters inside a tag are skipped before this point, so a tag does
        // not matter either.
        if (FRIBIDI_IS_LETTER(type)) afterArabic = type == FRIBIDI_TYPE_AL;
        if (afterArabic && c >= '0' && c <= '9') c = kArabicIndicZero + (c - '0');
    }
    return EncodeUtf8(characters);
}

}  // namespace engine
