/*
 * Picks a typeface for each character and shapes a line into positioned glyphs. ChooseFaces tries
 * one typeface per script, then one per character, and lets UnifyWord even out each word. Shape
 * takes such a list for its line, and the two must run in parallel: faces[i] belongs to line[i]. A
 * null entry means that the character yields no glyph.
 */
#include "engine/text/Font.h"

#include <hb.h>
#include <raqm.h>

#include <map>
#include <memory>

#include "engine/text/Typeface.h"
#include "engine/text/Unicode.h"

namespace engine {
namespace {

/// In ems. Outlines would otherwise close the gaps between words.
constexpr float kExtraWordGap = 0.05f;

/// Digits, spaces and punctuation are "common". The three scripts of Japanese count as one.
hb_script_t ScriptOf(char32_t c) {
    // Combining marks have an inherited script. As "common" they have no say in the choice of a
    // typeface, and can follow their letter.
    switch (const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c)) {
        case HB_SCRIPT_HIRAGANA:
        case HB_SCRIPT_KATAKANA: return HB_SCRIPT_HAN;
        case HB_SCRIPT_INHERITED:
        case HB_SCRIPT_UNKNOWN: return HB_SCRIPT_COMMON;
        default: return script;
    }
}

bool EndsWord(char32_t c) {
    return IsSpace(c) || c == '\n';
}

bool CoversAll(Typeface& face, std::u32string_view characters) {
    return std::ranges::all_of(characters, [&](char32_t c) { return face.Covers(c); });
}

}  // namespace

Font::Font(std::string name, std::vector<Typeface*> faces, const std::string& language)
    : m_name(std::move(name)), m_faces(std::move(faces)), m_language(language) {}

std::vector<Typeface*> Font::ChooseFaces(std::u32string_view text) const {
    std::map<hb_script_t, std::u32string> lettersByScript;
    for (const char32_t c : text) {
        if (const hb_script_t script = ScriptOf(c); script != HB_SCRIPT_COMMON) lettersByScript[script] += c;
    }
    std::map<hb_script_t, Typeface*> faceByScript;
    // Null when no single typeface has all the letters of the script; they are then chosen one by
    // one below.
    for (const auto& [script, letters] : lettersByScript) faceByScript[script] = FirstCovering(letters);

    std::vector<Typeface*> faces(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Control characters, line ends among them, keep a null typeface.
        if (text[i] < ' ') continue;
        // Common characters were never entered in the map, so the lookup gives null and they too
        // are chosen singly.
        Typeface* const shared = faceByScript[ScriptOf(text[i])];
        faces[i] = shared ? shared : FirstCovering(text.substr(i, 1));
    }
    for (std::size_t start = 0, end = 0; start < text.size(); start = end + 1) {
        end = static_cast<std::size_t>(std::find_if(text.begin() + start, text.end(), EndsWord) - text.begin());
        // The span is a view into `faces`, so UnifyWord writes straight into the result.
        UnifyWord(text.substr(start, end - start), std::span(faces).subspan(start, end - start));
        // A space is as wide as the word before it would have it.
        if (end > start && end < text.size() && text[end] == ' ' && faces[end - 1] && faces[end - 1]->Covers(' ')) {
            faces[end] = faces[end - 1];
        }
    }
    return faces;
}

Typeface* Font::FirstCovering(std::u32string_view characters) const {
    const auto found = std::ranges::find_if(m_faces, [&](Typeface* face) { return CoversAll(*face, characters); });
    return found == m_faces.end() ? nullptr : *found;
}

/// Gives the whole word to a typeface that its letters already use, if one of them has all its characters.
void Font::UnifyWord(std::u32string_view word, std::span<Typeface*> faces) const {
    // Only the last failure is remembered, which spares a run of letters in one typeface the same
    // check again.
    const Typeface* rejected = nullptr;
    for (std::size_t i = 0; i < word.size(); ++i) {
        Typeface* const face = faces[i];
        // Digits and punctuation do not propose a typeface. In "abc1" the letters do, and the "1"
        // follows if theirs has it.
        if (!face || face == rejected || ScriptOf(word[i]) == HB_SCRIPT_COMMON) continue;
        if (CoversAll(*face, word)) {
            std::ranges::fill(faces, face);
            return;
        }
        rejected = face;
    }
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view line, std::span<Typeface* const> faces) const {
    // The shaper needs a typeface for every character, so those without one borrow this; their
    // glyphs are dropped again below.
    const auto usable = std::ranges::find_if(faces, [](const Typeface* face) { return face != nullptr; });
    if (usable == faces.end()) return {};

    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    std::vector<std::uint32_t> characters(line.size());
    // Characters are replaced one for one, so a glyph's cluster still serves as an index into
    // `line` and `faces`.
    for (std::size_t i = 0; i < line.size(); ++i) characters[i] = faces[i] ? faces[i]->CodeFor(line[i]) : line[i];
    raqm_set_text(shaper.get(), characters.data(), characters.size());
    raqm_set_language(shaper.get(), m_language.c_str(), 0, line.size());
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
    for (std::size_t i = 0; i < line.size(); ++i) {
        raqm_set_freetype_face_range(shaper.get(), (faces[i] ? faces[i] : *usable)->Handle(), i, 1);
    }
    if (!raqm_layout(shaper.get())) return {};

    std::size_t count = 0;
    // The array belongs to the shaper and goes away with it, hence the copy into `glyphs`.
    const raqm_glyph_t* const first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(count);
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        Typeface* const face = faces[glyph.cluster];
        if (!face) continue;  // Nothing at all looks better than a box.
        // A space of 0.25 em thus advances by 0.3 em.
        const float widening = line[glyph.cluster] == ' ' ? kExtraWordGap : 0;
        const float advance = static_cast<float>(glyph.x_advance) / Typeface::kUnitsPerEm + widening;
        glyphs.push_back(
            {face, glyph.index, glyph.cluster, advance, Vec2(glyph.x_offset, glyph.y_offset) / Typeface::kUnitsPerEm});
    }
    return glyphs;
}

}  // namespace engine
