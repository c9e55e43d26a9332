#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Typeface.h"

namespace engine {

class Resources;

/// The font resources, and the typefaces and glyph images that they share. The resource "Fonts/<name>.json" lists
/// installed font files in order of preference: `{"faces": [{"file": "A.otf", "scale": 1, "weight": 0}, ...]}`. Those
/// that are not installed are passed over, and none is opened before a text needs it.
class Fonts {
public:
    /// Those of the current engine.
    static Fonts& Current();

    explicit Fonts(const Resources& resources) : m_resources(resources) {}
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// By its name, or by a path that ends in it. Null when there is no such resource or none of its files is
    /// installed; a malformed resource throws.
    const Font* Find(std::string_view name);

    /// A tag such as "ja" or "zh-TW". It picks the regional shapes of Chinese characters in texts laid out from now on.
    void SetLanguage(std::string tag) { m_language = std::move(tag); }

private:
    std::optional<Font> Load(const std::string& name);
    Typeface& Share(const std::filesystem::path& file, Typeface::Tuning tuning);

    const Resources& m_resources;
    std::string m_language = "en";
    GlyphAtlas m_atlas;
    std::deque<Typeface> m_faces;
    std::map<std::string, std::optional<Font>, std::less<>> m_fonts;
};

}  // namespace engine
