/*
 * Opens a font file through FreeType when it is first needed and turns glyph outlines into
 * straight edges for the atlas. Character look-ups and images go through `Handle`, which does the
 * opening. For an image, FreeType walks the outline and calls back into the flattener, where each
 * line or curve starts at the pen that the step before it left. If the file cannot be opened, no
 * character is covered and images stay as they were default-made.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <array>
#include <vector>

namespace engine {
namespace {

/// How far, in ems, an edge may stray from the curve that it stands for.
constexpr float kTolerance = 0.0015f;

/// Cuts an outline's lines and curves into short straight edges.
class Flattener {
public:
    static std::vector<GlyphAtlas::Edge> Flatten(FT_Outline& outline) {
        // FreeType expects the steps in this order: move, line, quadratic curve, cubic curve. They
        // differ only in how many points follow the pen.
        const FT_Outline_Funcs steps{MoveTo, CurveTo<const FT_Vector*>, CurveTo<const FT_Vector*, const FT_Vector*>,
                                     CurveTo<const FT_Vector*, const FT_Vector*, const FT_Vector*>};
        Flattener flattener;
        if (FT_Outline_Decompose(&outline, &steps, &flattener) != 0) return {};
        return std::move(flattener.m_edges);
    }

private:
    static Vec2 InEms(const FT_Vector* point) { return Vec2(point->x, point->y) / Typeface::kUnitsPerEm; }

    static int MoveTo(const FT_Vector* point, void* self) {
        static_cast<Flattener*>(self)->m_pen = InEms(point);
        return 0;
    }

    template <class... Points>
    static int CurveTo(Points... points, void* self) {
        auto& flattener = *static_cast<Flattener*>(self);
        flattener.AddCurve(std::array{flattener.m_pen, InEms(points)...});
        return 0;
    }

    /// A Bézier curve of any degree; one of two points is a line.
    template <std::size_t Count>
    void AddCurve(const std::array<Vec2, Count>& points) {
        float length = 0, bend = 0;
        for (std::size_t i = 1; i < Count; ++i) length += glm::distance(points[i - 1], points[i]);
        for (std::size_t i = 2; i < Count; ++i) bend += glm::length(points[i - 2] - 2.f * points[i - 1] + points[i]);
        // Cutting a quadratic curve into n pieces leaves an error of bend / (4 n²), hence the
        // root. A bend of 0.06 needs √10, about 3.2, so 4 pieces. A line has no bend and is cut
        // only for its length.
        const float needed = std::max(length / GlyphAtlas::kLongestEdge, std::sqrt(bend / (4 * kTolerance)));
        const int pieces = static_cast<int>(needed) + 1;

        for (int piece = 1; piece < pieces; ++piece) {
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            auto blend = points;
            // Blends neighbouring points until one is left, which is the curve's point at `t`.
            for (std::size_t left = Count - 1; left > 0; --left) {
                for (std::size_t i = 0; i < left; ++i) blend[i] = Lerp(blend[i], blend[i + 1], t);
            }
            LineTo(blend.front());
        }
        // The last point is used as given, so rounding leaves no gap before the next curve.
        LineTo(points.back());
    }

    void LineTo(Vec2 point) {
        m_edges.push_back({m_pen, point});
        m_pen = point;
    }

    Vec2 m_pen{0};
    std::vector<GlyphAtlas::Edge> m_edges;
};

}  // namespace

Typeface::Typeface(std::filesystem::path file, Tuning tuning, GlyphAtlas& atlas)
    : m_file(std::move(file)), m_tuning(tuning), m_atlas(atlas) {}

FT_Face Typeface::Handle() {
    // Tests the library and not the face, so a file that failed to open is not tried again at
    // every call.
    if (!m_library) Open();
    return m_face;
}

bool Typeface::Covers(char32_t character) {
    return Handle() && FT_Get_Char_Index(m_face, CodeFor(character)) != 0;
}

char32_t Typeface::CodeFor(char32_t character) {
    // Older fonts keep the Romanian T with a comma under the code of T with a cedilla.
    const char32_t older = character == U'Ț' ? U'Ţ' : character == U'ț' ? U'ţ' : character;
    // The older code is used only where the font lacks the character's own.
    return older != character && Handle() && FT_Get_Char_Index(m_face, character) == 0 ? older : character;
}

const GlyphImage& Typeface::Image(std::uint32_t glyph) {
    // The entry is made before loading, so a glyph that fails is not loaded again. References into
    // the map stay valid as it grows.
    const auto [entry, isNew] = m_images.try_emplace(glyph);
    if (isNew && Handle() && FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
        entry->second = m_atlas.Add(Flattener::Flatten(m_face->glyph->outline));
    }
    return entry->second;
}

void Typeface::Open() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    m_library.reset(library);
    const auto size = static_cast<FT_F26Dot6>(kUnitsPerEm * m_tuning.scale);
    // The tuning's scale goes into the character size, so outlines divided by `kUnitsPerEm` are
    // already scaled. A face whose size is refused is still freed with the library.
    if (FT_New_Face(library, m_file.c_str(), 0, &m_face) != 0 || FT_Set_Char_Size(m_face, size, size, 0, 0) != 0) {
        m_face = nullptr;
    }
}

void Typeface::Closer::operator()(FT_Library library) const {
    FT_Done_FreeType(library);
}

}  // namespace engine
