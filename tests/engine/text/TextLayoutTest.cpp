/*
 * Lays out text with the game's real fonts and checks the placed glyphs: typeface choice, line
 * breaks, Arabic shaping, shrinking, alignment, links and drawing order. The fixture's helpers
 * build a layout from the shared style, which tests change before calling them. Expected widths
 * are measured with the same fonts, so no glyph sizes are written down here.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/text/Fonts.h"
#include "engine/text/Unicode.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    // With no box given the text is not wrapped, which lets WidthOf measure a whole line. The
    // style is read at each call, so changes to it affect later layouts only.
    TextLayout Set(std::string_view text, Vec2 box = {0, 0}) { return {text, style, Rect::Around({0, 0}, box)}; }
    float WidthOf(std::string_view text) { return Set(text).Bounds().Size().x; }

    /// Each line's characters as they stand from left to right.
    std::vector<std::string> Lines(std::string_view text, float width) {
        const std::u32string characters = DecodeUtf8(text);
        const TextLayout layout = Set(text, {width, 0});
        // Glyphs are grouped by the height of their anchor. Since y grows upwards, the negated key
        // puts the top line first.
        std::map<float, std::string> byDepth;
        for (const auto& glyph : layout.Glyphs())
            byDepth[-glyph.anchor.y] += EncodeUtf8({&characters[glyph.character], 1});
        std::vector<std::string> lines;
        for (const auto& [depth, line] : byDepth) lines.push_back(line);
        return lines;
    }

    // These three must stay in this order: fonts is built from resources, and style looks its font
    // up in fonts.
    Resources resources{test::SourceFolder() / "Assets"};
    Fonts fonts{resources};
    TextStyle style{.font = fonts.Find("New_Font/Default-Regular"), .size = 40};
};

TEST_F(TextLayoutTest, EveryLanguageNameHasAllItsLettersInOneTypeface) {
    for (const char* font : {"Default-Regular", "Korean-Regular"}) {
        for (const char* name :
             {"한국어",        "English",    "日本語",  "繁體中文",   "简体中文",   "हिन्दी",
              "العربية",       "Русский",    "Deutsch", "Polski",     "Français",   "Italiano",
              "Español",       "Português",  "Türkçe",  "ไทย",        "Tiếng Việt", "Bahasa Indonesia",
              "Bahasa Melayu", "Українська", "Română",  "Nederlands", "3개를"}) {
            const auto faces = fonts.Find(font)->ChooseFaces(DecodeUtf8(name));
            EXPECT_NE(faces.front(), nullptr) << name;
            // One differing face would mean a name pieced together from two typefaces.
            EXPECT_THAT(faces, testing::Each(faces.front())) << name;
        }
    }
}

TEST_F(TextLayoutTest, PolishAndRomanianStayInTheMainTypeface) {
    const TextLayout layout = Set("A gęślą Țară știință");
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        EXPECT_EQ(glyph.face, style.font->ChooseFaces(U"A").front());
        // Index 0 is the missing-glyph shape in a font file, so the right face alone does not
        // prove the letter is there.
        EXPECT_NE(glyph.index, 0u) << "the box for a missing glyph";
    }
}

TEST_F(TextLayoutTest, BreaksLinesWhereTheScriptAllows) {
    EXPECT_THAT(Lines("one two  three\nfour", WidthOf("one two")), ElementsAre("one two", "three", "four"));
    // The width has room for two letters past the hyphen, yet the break comes at the hyphen, which
    // stays on the upper line.
    EXPECT_THAT(Lines("jelly-bear", WidthOf("jelly-be")), ElementsAre("jelly-", "bear"));
    // Four characters fit, but a full stop may not begin a line, so the one before it moves down
    // too.
    EXPECT_THAT(Lines("配對三個。好", WidthOf("配對三個")), ElementsAre("配對三", "個。好"));
    // Korean breaks at spaces here, although part of the second word would fit.
    EXPECT_THAT(Lines("같은 조각을", WidthOf("같은 조각")), ElementsAre("같은", "조각을"));
    EXPECT_THAT(Lines("abc", 1), ElementsAre("a", "b", "c"));
    EXPECT_EQ(Set("a\n\nb").LineCount(), 3);
    style.wrap = false;
    EXPECT_THAT(Lines("one two", 1), ElementsAre("one two"));
}

TEST_F(TextLayoutTest, ArabicJoinsAndRunsFromTheRightLineByLine) {
    // The lines are divided in reading order and only then arranged from left to right, so the
    // first word stays on the first line. Digits keep their own direction.
    EXPECT_THAT(Lines("سلم 12 علم", WidthOf("سلم 12") + 1), ElementsAre("12 ملس", "ملع"));
    const TextLayout joined = Set("ععع");
    std::set<std::uint32_t> forms;
    for (const PlacedGlyph& glyph : joined.Glyphs()) forms.insert(glyph.index);
    // The same letter three times takes its initial, medial and final shapes.
    EXPECT_EQ(forms.size(), 3u);
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndRatherThanCuttingAWord) {
    const float width = WidthOf("Weltmeisterschaft");
    style.minSize = 10;
    EXPECT_EQ(Set("Weltmeisterschaft", {width, 40}).Size(), 40);

    // The box is tall enough for the word in two pieces at size 40, but it must shrink to about 20
    // and stay whole.
    const TextLayout half = Set("Weltmeisterschaft", {width / 2, 400});
    EXPECT_TRUE(half.Fits());
    EXPECT_EQ(half.LineCount(), 1);
    EXPECT_NEAR(half.Size(), 20, 0.5f);

    EXPECT_NEAR(Set("a\nb\nc", {400, 60}).Bounds().Size().y, 60, 1);
    // An eighth of the width would need size 5. Shrinking stops at the minimum of 10, and Fits
    // reports the overflow.
    const TextLayout hopeless = Set("Weltmeisterschaft", {width / 8, 10});
    EXPECT_EQ(hopeless.Size(), 10);
    EXPECT_FALSE(hopeless.Fits());
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndFindsLinks) {
    // Left and top: the box reaches from -200 to 200 across and from -100 to 100 upwards, so the
    // text starts at x -200 and y 100.
    style.align = {0, 1};
    const TextLayout layout = Set("<link=terms>Terms</link> and\n<link=privacy>privacy</link>", {400, 200});
    EXPECT_EQ(layout.Bounds().min.x, -200);
    EXPECT_FLOAT_EQ(layout.Bounds().max.y, 100);
    EXPECT_EQ(layout.LinkAt({-190, 80}), "terms");
    EXPECT_EQ(layout.LinkAt({-190, 30}), "privacy");
    // This point lies on the first line but in the word after the link.
    EXPECT_EQ(layout.LinkAt({-200 + WidthOf("Terms a"), 80}), std::nullopt);

    style.align = {1, 0};
    const Rect bounds = Set("Terms", {400, 200}).Bounds();
    EXPECT_FLOAT_EQ(bounds.max.x, 200);
    EXPECT_FLOAT_EQ(bounds.min.y, -100);
}

TEST_F(TextLayoutTest, AllShadowsLieUnderAllOutlinesAndThoseUnderTheLetters) {
    DrawList list;
    list.SetView(Rect::Around({0, 0}, {200, 200}));
    Set("a <color=red>b").Draw(list, {}, {kWhite, Color::Rgb(0x0000FF), 2, kBlack, {0, -2}});
    std::vector<std::uint32_t> quadColors;
    // Each quad has four vertices, and the first one's colour stands for the quad.
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4) {
        const auto color = list.Vertices()[i].color;
        quadColors.push_back(color[0] << 16 | color[1] << 8 | color[2]);
    }
    // Two shadows, two outlines, then the letters; the space draws nothing. The red tag colours
    // only its letter, not the shadow or outline.
    EXPECT_THAT(quadColors, ElementsAre(0, 0, 0x0000FF, 0x0000FF, 0xFFFFFF, 0xFF0000));
}

TEST_F(TextLayoutTest, CharactersThatNoTypefaceHasAreLeftOut) {
    EXPECT_EQ(Set("a\U0010FFFD\r\tb").Glyphs().size(), 2u);
    // Layouts without a single glyph must still be built without trouble, even in a box with a
    // size.
    for (const char* nothing : {"", "\n", "<s></s>", "\U0010FFFD"}) EXPECT_TRUE(Set(nothing, {9, 9}).Glyphs().empty());
}

TEST(Fonts, AbsentFilesArePassedOverAndABadListIsNamed) {
    const test::TempFolder folder;
    folder.Write("Fonts/Some.json", R"({"faces": [{"file": "Absent.ttf"}, {"file": "Dosis-Bold.otf"}]})");
    folder.Write("Fonts/None.json", R"({"faces": [{"file": "Absent.ttf"}]})");
    folder.Write("Fonts/Bad.json", R"({"faces": [3]})");
    const Resources resources(folder.Path());
    Fonts fonts(resources);
    EXPECT_NE(fonts.Find("Some")->ChooseFaces(U"a").front(), nullptr);
    // A list whose files are all absent gives null just like an unknown name, whereas a malformed
    // list throws.
    EXPECT_EQ(fonts.Find("None"), nullptr);
    EXPECT_EQ(fonts.Find("Unknown"), nullptr);
    EXPECT_THAT([&] { fonts.Find("Bad"); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Bad.json")));
}

}  // namespace
}  // namespace engine
