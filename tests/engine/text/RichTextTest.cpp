/*
 * Parses marked-up strings into characters with a look for each, then checks UTF-8 conversion and
 * the choice of digits in Arabic text.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

TEST(RichText, TagsNestAndMayOverlap) {
    const RichText text =
        RichText::Parse("a<color=yellow>b<s><color=#ff000080>c</color>d</color>e</s><size=40><link=\"x\">f", 20);
    ASSERT_EQ(text.characters, U"abcdef");
    const auto& looks = text.looks;
    EXPECT_EQ(looks[0].color, std::nullopt);
    EXPECT_EQ(looks[2].color, Color::Rgb(0xFF0000, 128 / 255.f));
    // Closing red uncovers the yellow still open beneath it.
    EXPECT_EQ(looks[3].color, Color::Rgb(0xFFFF00));
    EXPECT_EQ(looks[4].color, std::nullopt);
    // The strike was opened inside yellow but outlives it.
    EXPECT_TRUE(looks[4].struck);
    EXPECT_FALSE(looks[5].struck);
    EXPECT_EQ(looks[5].scale, 2);
    EXPECT_EQ(text.links.at(looks[5].link), "x");
    EXPECT_EQ(RichText::Parse("<size=150%>a", 20).looks[0].scale, 1.5f);
    // A signed size is added to the base: 20 - 10 is half of 20.
    EXPECT_EQ(RichText::Parse("<size=-10>a", 20).looks[0].scale, 0.5f);
}

TEST(RichText, WhatIsNoTagStaysText) {
    for (const char* plain :
         {"1 < 2 > 0", "<", "<>", "<color=mauve>a</color>", "<size=nan>", "<size=0>", "</s>", "<s"}) {
        EXPECT_EQ(EncodeUtf8(RichText::Parse(plain, 20).characters), plain);
    }
}

TEST(Unicode, SurvivesMalformedBytes) {
    EXPECT_EQ(DecodeUtf8("aé한😀"), U"aé한😀");
    EXPECT_EQ(EncodeUtf8(U"aé한😀"), "aé한😀");
    // A broken sequence costs one replacement, and the z after it survives.
    EXPECT_EQ(DecodeUtf8("\xE4z\xC0\x80\xF0"), U"\uFFFDz\uFFFD\uFFFD\uFFFD");
}

TEST(Unicode, OnlyDigitsAfterArabicLettersChangeShape) {
    EXPECT_EQ(ConvertRightToLeft("Stage 12"), "Stage 12");
    // The leading 3, the tag's 40, the placeholder's 0 and the 5 after a Latin x all stay.
    EXPECT_EQ(ConvertRightToLeft("3 مرحلة <size=40>12 {0} x5"), "3 مرحلة <size=40>١٢ {0} x5");
}

}  // namespace
}  // namespace engine
