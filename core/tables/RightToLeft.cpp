#include "core/tables/RightToLeft.h"

namespace game {
namespace {

// In UTF-8 the Arabic block, U+0600 to U+06FF, is exactly the characters that begin with these bytes.
constexpr unsigned char kFirstArabicLead = 0xD8;
constexpr unsigned char kLastArabicLead = 0xDB;

constexpr std::string_view kArabicIndicZero = "\u0660";

bool IsLatinLetter(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

}  // namespace

std::string ConvertRightToLeft(std::string_view text) {
    std::string converted;
    bool afterArabic = false;
    for (const unsigned char byte : text) {
        if (byte >= kFirstArabicLead && byte <= kLastArabicLead) afterArabic = true;
        if (IsLatinLetter(byte)) afterArabic = false;
        if (afterArabic && byte >= '0' && byte <= '9') {
            converted += kArabicIndicZero;
            converted.back() = static_cast<char>(converted.back() + (byte - '0'));
        } else {
            converted += static_cast<char>(byte);
        }
    }
    return converted;
}

}  // namespace game
