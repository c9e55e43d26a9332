#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A text with its markup taken out and turned into a look for each character. The tags, which nest, are
/// `<color=yellow>` (or `#RRGGBB`, `#RRGGBBAA`), `<size=40>` (or `150%`, `+4`), `<b>`, `<s>`, `<u>`, `<link=id>` and
/// `<a href=address>`, an underlined link. Anything else in angle brackets is ordinary text.
struct RichText {
    static constexpr int kNoLink = -1;

    struct Look {
        std::optional<Color> color;
        float scale = 1;  ///< Relative to the text's own size.
        bool bold = false;
        bool struck = false;
        bool underlined = false;
        int link = kNoLink;  ///< Index into `links`.
    };

    /// `size` is the text's own size, against which `<size>` is measured.
    static RichText Parse(std::string_view markup, float size);
    static RichText Plain(std::string_view text);

    std::u32string characters;
    std::vector<Look> looks;  ///< One for each character.
    std::vector<std::string> links;
};

}  // namespace engine
