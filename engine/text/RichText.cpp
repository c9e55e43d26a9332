/*
 * Turns marked-up UTF-8 into code points with one look for each character, or decodes plain text
 * and gives it default looks. The parser takes tags and runs of plain text in turn: a tag changes
 * the stack of open tags, and a run takes the look that the stack gives at that moment. What
 * cannot be read as a tag stays in the text, so a mistake in the markup is shown instead of lost.
 * Both routes must leave `looks` exactly as long as `characters`.
 */
#include "engine/text/RichText.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/text/Unicode.h"

namespace engine {
namespace {

constexpr float kLargestScale = 20;

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> kColorNames{{
    {"black", 0x000000},
    {"blue", 0x0000FF},
    {"cyan", 0x00FFFF},
    {"green", 0x008000},
    {"grey", 0x808080},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"red", 0xFF0000},
    {"white", 0xFFFFFF},
    {"yellow", 0xFFFF00},
}};

template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
    Number number{};
    // The whole text has to be used up, so "12px" and an empty text are both refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, rgb] : kColorNames) {
        if (name == text) return Color::Rgb(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    const auto digits = ParseNumber<std::uint32_t>(text.substr(1), 16);
    // The length counts the '#', and it is checked because the digits alone would let "#FFF"
    // through as a small number.
    if (digits && text.size() == 7) return Color::Rgb(*digits);
    // The last two digits are the alpha: #FF000080 gives the colour FF0000 and 128 / 255, about a
    // half.
    if (digits && text.size() == 9) return Color::Rgb(*digits >> 8, static_cast<float>(*digits & 0xFF) / 255);
    return std::nullopt;
}

// At a size of 32, "40" gives 40 / 32 = 1.25, "+4" gives 1 + 4 / 32 = 1.125, "150%" gives 1.5 and
// "-50%" gives 0.5.
std::optional<float> ParseScale(std::string_view text, float size) {
    const bool percent = text.ends_with('%');
    const bool relative = text.starts_with('+') || text.starts_with('-');
    if (percent) text.remove_suffix(1);
    // `from_chars` reads a minus but refuses a plus. The minus stays, so that the number itself is
    // negative.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto number = ParseNumber<float>(text);
    if (!number) return std::nullopt;
    const float scale = (relative ? 1.f : 0.f) + *number / (percent ? 100 : size);
    // Written so that a NaN, which `from_chars` can read, fails the comparisons too.
    return scale > 0 && scale <= kLargestScale ? std::optional(scale) : std::nullopt;
}

/// Walks the markup, keeping the tags that are open.
class Parser {
public:
    explicit Parser(float size) : m_size(size) {}

    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t close = markup.starts_with('<') ? markup.find('>') : markup.npos;
            if (close != markup.npos && ReadTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // The search starts at 1 to step over a '<' that turned out not to open a tag. From 0
            // the run would be empty and the loop would never end.
            const std::string_view plain = markup.substr(0, markup.find('<', 1));
            m_text.characters += DecodeUtf8(plain);
            // Only the characters just added take the present look; earlier ones keep theirs.
            m_text.looks.resize(m_text.characters.size(), PresentLook());
            markup.remove_prefix(plain.size());
        }
        return std::move(m_text);
    }

private:
    struct Tag {
        std::string_view name;
        RichText::Look look;  ///< What this tag alone asks for.
    };

    bool ReadTag(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        // Only the first equals sign splits the tag, so an address may contain more of them.
        const std::size_t equals = tag.find('=');
        std::string_view value = equals == tag.npos ? "" : tag.substr(equals + 1);
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) {
            value = value.substr(1, value.size() - 2);
        }
        const std::string_view name = tag.substr(0, equals);
        const auto look = LookOf(name, value);
        // The name ends at its space, so "a href" is kept as "a" and `</a>` closes it. It is a
        // view into the markup, which must outlive the parser.
        if (look) m_open.push_back({name.substr(0, name.find(' ')), *look});
        return look.has_value();
    }

    std::optional<RichText::Look> LookOf(std::string_view name, std::string_view value) {
        if (name == "b") return {{.bold = true}};
        if (name == "s") return {{.struck = true}};
        if (name == "u") return {{.underlined = true}};
        if (name == "color") {
            if (const auto color = ParseColor(value)) return {{.color = color}};
        } else if (name == "size") {
            if (const auto scale = ParseScale(value, m_size)) return {{.scale = *scale}};
        } else if (name == "link" || name == "a href") {
            m_text.links.emplace_back(value);
            return {{.underlined = name != "link", .link = static_cast<int>(m_text.links.size()) - 1}};
        }
        return std::nullopt;
    }

    bool Close(std::string_view name) {
        // Finds the innermost open tag of that name, even under tags opened later: after
        // `<b><u></b>` the underline goes on. With no match, the closing tag becomes text.
        const auto tag = std::ranges::find(m_open.rbegin(), m_open.rend(), name, &Tag::name);
        if (tag == m_open.rend()) return false;
        m_open.erase(std::prev(tag.base()));
        return true;
    }

    RichText::Look PresentLook() const {
        RichText::Look present;
        for (const auto& [name, look] : m_open) {
            // Colour and size are taken only from tags that set them, or a `<b>` inside a `<size>`
            // would bring the scale back to 1. The innermost wins, so nested sizes replace each
            // other and do not multiply.
            if (name == "color") present.color = look.color;
            if (name == "size") present.scale = look.scale;
            if (look.link != RichText::kNoLink) present.link = look.link;
            present.bold |= look.bold;
            present.struck |= look.struck;
            present.underlined |= look.underlined;
        }
        return present;
    }

    float m_size;
    RichText m_text;
    std::vector<Tag> m_open;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float size) {
    return Parser(size).Parse(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain{DecodeUtf8(text)};
    plain.looks.resize(plain.characters.size());
    return plain;
}

}  // namespace engine
