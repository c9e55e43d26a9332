/*
 * Turns the text of an SVG file into finished drawings by replacing marked stretches of it,
 * without parsing the XML. The order matters: includes are pasted first, so that their contents
 * can use variants; then the variants are gathered and one copy of the text is filled in per
 * combination; last, the instructions still left set slice, scale and repeat. Errors are thrown
 * through Fail, so a source yields all of its drawings or none.
 */
#include "tools/pack/ArtReader.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "engine/resources/Bitmap.h"
#include "engine/resources/Files.h"

namespace game {
namespace {

constexpr float kDefaultScale = 2;
constexpr int kMaxIncludeDepth = 16;
constexpr auto kNowhere = std::string_view::npos;

using Words = std::vector<std::string>;

/// One choice from each of a source's sets of variants.
struct Combination {
    // In the order of the <?variants?> instructions, which is also their order in the sprite's
    // name.
    Words keys;
    std::map<std::string, std::string> fields;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

Words SplitWords(std::string_view text) {
    std::istringstream stream{std::string(text)};
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Replaces each `open`…`close` by what `replace` makes of the text between them.
template <class Replace>
std::string ReplaceEach(std::string_view text, std::string_view open, std::string_view close, Replace replace) {
    std::string result;
    // Replacements go straight to the result and are not searched again. With "a${x}b", "a" is
    // copied, the value of x is added, and the search goes on from "b".
    for (auto start = text.find(open); start != kNowhere; start = text.find(open)) {
        result += text.substr(0, start);
        text.remove_prefix(start + open.size());
        const auto end = text.find(close);
        if (end == kNowhere) Fail("{} is not closed by {}", open, close);
        result += replace(text.substr(0, end));
        text.remove_prefix(end + close.size());
    }
    return result += text;
}

float ParseLength(std::string_view text) {
    float value = 0;
    // from_chars ignores the locale and stops at the first character it can't use, so "10mm" is
    // caught by comparing the end. It does accept "inf" and "nan", hence the test for a finite
    // value.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end() || !std::isfinite(value) || value < 0) {
        Fail("\"{}\" is not a plain number of 0 or more", text);
    }
    return value;
}

std::string_view RootTag(std::string_view svg) {
    // If "<svg" is missing, start is npos and the second search fails as well, so one check covers
    // both cases.
    const auto start = svg.find("<svg");
    const auto end = svg.find('>', start);
    if (end == kNowhere) Fail("there is no <svg> element");
    return svg.substr(start, end + 1 - start);
}

std::string_view RootContent(std::string_view svg) {
    // The tag is a view into svg itself, so its end marks where the content begins. The last
    // "</svg>" is taken, which leaves nested <svg> elements whole. The result is valid only as
    // long as the caller's text.
    const std::string_view content(RootTag(svg).end(), svg.end());
    return content.substr(0, content.rfind("</svg>"));
}

engine::Vec2 RootSize(std::string_view svg) {
    // The leading space in the pattern keeps names such as stroke-width from matching. The lazy
    // group leaves a "px" to the optional part, so "10px" gives "10".
    static const std::regex kWidth(R"(\swidth\s*=\s*["']([^"']*?)(px)?["'])");
    static const std::regex kHeight(R"(\sheight\s*=\s*["']([^"']*?)(px)?["'])");
    const std::string tag(RootTag(svg));
    std::smatch width, height;
    if (!std::regex_search(tag, width, kWidth) || !std::regex_search(tag, height, kHeight)) {
        Fail("the <svg> element needs a width and a height");
    }
    return {ParseLength(width.str(1)), ParseLength(height.str(1))};
}

std::string ApplyVariant(std::string_view source, const Combination& variant) {
    const std::string filled = ReplaceEach(source, "${", "}", [&](std::string_view name) {
        const auto field = variant.fields.find(std::string(name));
        if (field == variant.fields.end()) Fail("no variant gives ${{{}}} a value", name);
        return field->second;
    });
    // Fields are filled in before this step, so the list of keys may itself contain them. For
    // data-only="2 3", the keys red and 2 remove the attribute, while red and 1 turn it into
    // display="none".
    return ReplaceEach(filled, "data-only=\"", "\"", [&](std::string_view keys) {
        const Words shownIn = SplitWords(keys);
        return std::ranges::find_first_of(shownIn, variant.keys) == shownIn.end() ? "display=\"none\"" : "";
    });
}

void Measure(Drawing& drawing, float scale) {
    drawing.size = RootSize(drawing.svg);
    // A size of 40 x 20.3 at scale 1.5 gives 60 x 30 pixels, while drawing.size keeps the
    // unrounded units. The limits are tested on the floats, before they are converted to integers
    // that a huge value could overflow.
    const engine::Vec2 pixels = glm::round(drawing.size * scale);
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > engine::Bitmap::kMaxSide) {
        Fail("it comes to {} x {} pixels; a side must have 1 to {}", pixels.x, pixels.y, engine::Bitmap::kMaxSide);
    }
    drawing.pixels = pixels;
    const engine::Insets& rim = drawing.slice;
    // The rim is in the units of the SVG and not in pixels, so the scale plays no part. A rim that
    // fills the picture exactly is accepted.
    if (rim.left + rim.right > drawing.size.x || rim.top + rim.bottom > drawing.size.y) {
        Fail("the rim of <?slice?> is larger than the picture");
    }
}

/// Carries out the instructions that say how to pack a finished document, and drops them from it.
void ApplyPackingInstructions(Drawing& drawing) {
    float scale = kDefaultScale;
    drawing.svg = ReplaceEach(drawing.svg, "<?", "?>", [&](std::string_view instruction) {
        const Words words = SplitWords(instruction);
        // The number of arguments is part of the match, so <?slice 1 2?> matches nothing and ends
        // in the message for unknown instructions.
        const auto is = [&](std::string_view name, std::size_t arguments) {
            return words.size() == arguments + 1 && words[0] == name;
        };
        if (is("slice", 4)) {
            drawing.slice = {ParseLength(words[1]), ParseLength(words[2]), ParseLength(words[3]),
                             ParseLength(words[4])};
        } else if (is("scale", 1)) {
            scale = ParseLength(words[1]);
        } else if (is("repeat", 0)) {
            drawing.repeats = true;
        } else if (!instruction.starts_with("xml")) {
            Fail("<?{}?> is not understood; docs/assets.md lists the instructions", instruction);
        }
        return "";
    });
    // Comes after the whole text has been searched, so that <?scale?> and <?slice?> may stand
    // anywhere and in either order.
    Measure(drawing, scale);
}

}  // namespace

void ArtReader::LoadVariantSets(const std::filesystem::path& file) {
    const auto sets = nlohmann::json::parse(engine::ReadFile(file));
    for (const auto& [setName, set] : sets.items()) {
        for (const auto& [key, entry] : set.items()) {
            Fields& fields = m_sets[setName][key];
            for (const auto& [name, value] : entry.items()) {
                // dump would put quotes around a string, so strings are taken as they are; a
                // number such as 3 becomes "3".
                fields[name] = value.is_string() ? value.get<std::string>() : value.dump();
            }
            // The set's own name becomes a field that holds the key, so ${colour} gives "red". It
            // is set last and replaces an entry's field of the same name.
            fields[setName] = key;
        }
    }
}

std::vector<Drawing> ArtReader::Read(const std::filesystem::path& file) const {
    // Starting with one empty combination gives a source without variants exactly one drawing.
    // Each instruction then multiplies the list: two colours make 2, and two more words make 4.
    std::vector<Combination> combinations(1);
    const std::string whole = PasteIncludes(engine::ReadFile(file), 0);
    const std::string source = ReplaceEach(whole, "<?variants", "?>", [&](std::string_view words) {
        const VariantSet variants = Variants(SplitWords(words));
        // exchange takes the old list out and leaves an empty one to be filled with the extended
        // copies.
        for (const Combination& earlier : std::exchange(combinations, {})) {
            for (const auto& [key, fields] : variants) {
                Combination& combination = combinations.emplace_back(earlier);
                combination.keys.push_back(key);
                // insert keeps fields that are already there, so where two instructions give the
                // same field, the earlier one wins.
                combination.fields.insert(fields.begin(), fields.end());
            }
        }
        return "";
    });
    // Searched after pasting, so that text in an included file is found too.
    if (source.find("<text") != kNowhere) Fail("<text> depends on the installed fonts; draw lettering as paths");

    std::vector<Drawing> drawings;
    for (const Combination& combination : combinations) {
        Drawing drawing{.name = file.stem(), .source = file, .svg = ApplyVariant(source, combination)};
        for (const std::string& key : combination.keys) drawing.name += "_" + key;
        ApplyPackingInstructions(drawing);
        drawings.push_back(std::move(drawing));
    }
    return drawings;
}

std::string ArtReader::PasteIncludes(std::string_view svg, int depth) const {
    return ReplaceEach(svg, "<?include", "?>", [&](std::string_view argument) {
        const Words words = SplitWords(argument);
        if (words.size() != 1) Fail("<?include?> takes one path");
        // Cycles are not tracked; nesting that reaches the limit is taken for one. The file named
        // is the one that would have gone a level too deep.
        if (depth == kMaxIncludeDepth) Fail("{} includes itself", words[0]);
        // Paths start at the art folder, not at the including file. The temporary from ReadFile
        // lives until the whole expression is done, so the view into it stays valid during the
        // recursion.
        return PasteIncludes(RootContent(engine::ReadFile(m_folder / words[0])), depth + 1);
    });
}

ArtReader::VariantSet ArtReader::Variants(const Words& words) const {
    if (words.empty()) Fail("<?variants?> needs the name of a set, or two or more words");
    if (words.size() == 1) {
        const auto set = m_sets.find(words[0]);
        if (set == m_sets.end()) Fail("variants.json has no set \"{}\"", words[0]);
        return set->second;
    }
    VariantSet variants;
    // Being a map, this sorts the words and merges duplicates.
    for (const std::string& word : words) variants[word] = {{"variant", word}};
    return variants;
}

}  // namespace game
