/*
 * Renders draw lists offscreen into a row of eight pixels and compares it with a string of colour
 * letters. Fill and the list's own calls add shapes to one shared list, and Picture renders what
 * it holds by then. Rendering does not empty the list, so earlier shapes still show in a later
 * Picture unless Clear comes between.
 */
#include <gtest/gtest.h>

#include "engine/backend/Offscreen.h"
#include "engine/resources/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
// The v coordinate runs down from the picture's top, so a quad's lower edge takes v = 1 and its
// upper edge v = 0.
const Rect kWholePicture{{0, 1}, {1, 0}};

Texture Column(std::initializer_list<std::array<std::uint8_t, 4>> topToBottom) {
    Bitmap image{1, static_cast<int>(topToBottom.size())};
    for (const auto& pixel : topToBottom) image.pixels.insert(image.pixels.end(), pixel.begin(), pixel.end());
    return Texture(std::move(image));
}

/// Draws for real, on a screen that is one row of eight cells.
class RendererTest : public testing::Test {
protected:
    static constexpr int kCells = 8;

    RendererTest() { list.SetView(Cells(0, kCells)); }

    // Takes a start and a width, not an end: Cells(3, 4) runs from x = 3 to 7.
    static Rect Cells(float first, float count) { return {{first, 0}, {first + count, 1}}; }
    static Affine At(float z) { return {.origin = {0, 0, z}}; }

    void Fill(Rect area, Paint paint, float z = 0) { list.AddQuad(nullptr, At(z), area, {}, paint); }

    /// A letter for each cell: the initial of its colour, '.' for black and '?' for anything in between.
    std::string Picture() {
        const Bitmap image = offscreen.Render(list, kCells, 1);
        std::string letters;
        for (int x = 0; x < kCells; ++x) {
            const std::uint8_t* const p = image.At(x, 0);
            const bool pure = std::all_of(p, p + 3, [](int channel) { return channel < 3 || channel > 252; });
            // Red counts 1, green 2 and blue 4: yellow (255, 255, 0) gives 1 + 2 = 3, the letter
            // Y.
            letters += pure ? ".RGYBMCW"[p[0] / 128 + p[1] / 128 * 2 + p[2] / 128 * 4] : '?';
        }
        return letters;
    }

    Offscreen offscreen;
    DrawList list;
};

TEST_F(RendererTest, LaterShapesCoverEarlierOnesWhateverTheirDepthOrPicture) {
    const std::array textures{Column({{255, 0, 0, 255}}), Column({{0, 255, 0, 255}}), Column({{0, 0, 255, 255}}),
                              Column({{255, 255, 0, 255}}), Column({{0, 255, 255, 255}})};
    float cell = 0;
    for (const Texture& texture : textures) {
        // Two cells wide but set one cell further on each time, so the right half must be covered
        // by the next quad although that lies farther away.
        list.AddQuad(&texture, At(cell), Cells(cell, 2), kWholePicture, {});
        ++cell;
    }
    Fill(Cells(5, 2), {kWhite}, 9);
    EXPECT_EQ(Picture(), "RGBYCWW.");
}

TEST_F(RendererTest, AMaskHidesOnlyWhatIsLaterFartherAndInItsView) {
    Fill(Cells(0, 1), {kBlue}, 5);
    list.AddMask(At(1), Cells(0, 6));
    // Red lies just behind the mask and shows in cells 6 and 7, outside it. Green at the mask's
    // own depth, white in front of it and the blue drawn before it stay visible.
    Fill(Cells(0, 8), {kRed}, 1.01f);
    Fill(Cells(2, 1), {kGreen}, 1);
    Fill(Cells(3, 1), {kWhite}, -3);
    EXPECT_EQ(Picture(), "B.GW..RR");

    // Setting a view ends the effect of the first mask, so blue at depth 5 can appear in cell 4.
    list.SetView(Cells(0, kCells));
    Fill(Cells(4, 1), {kBlue}, 5);
    list.AddMask(At(0), Cells(6, 1));
    Fill(Cells(5, 3), {kGreen}, 5);
    EXPECT_EQ(Picture(), "B.GWBGRG");
}

TEST_F(RendererTest, ClipsNestAndEnd) {
    list.PushClip(Cells(1, 4));
    Fill(Cells(0, 8), {kRed});
    list.PushClip(Cells(3, 4));
    Fill(Cells(0, 8), {kGreen});
    list.PopClip();
    list.PopClip();
    Fill(Cells(7, 1), {kBlue});
    EXPECT_EQ(Picture(), ".RRGG..B");
}

TEST_F(RendererTest, PaintTintsAddsOrFlattens) {
    const Texture yellow = Column({{255, 255, 0, 255}}), clear = Column({{0, 0, 0, 0}});
    const Color cyan{0, 1, 1};
    Fill(Cells(0, 8), {kBlue});
    // Yellow times cyan leaves green. The next quad adds yellow times red, which is red, to the
    // blue below and gives magenta. A flat quad takes the paint's colour but keeps the picture's
    // alpha, so the clear picture leaves the blue as it was.
    list.AddQuad(&yellow, {}, Cells(0, 1), kWholePicture, {cyan});
    list.AddQuad(&yellow, {}, Cells(1, 1), kWholePicture, {.color = kRed, .additive = true});
    list.AddQuad(&yellow, {}, Cells(2, 1), kWholePicture, {.color = cyan, .flat = 1});
    list.AddQuad(&clear, {}, Cells(3, 1), kWholePicture, {.color = cyan, .flat = 1});
    // At mid-height the triangle reaches x = 5.4, so it covers the centre of cell 4 at 4.5 but not
    // that of cell 5 at 5.5.
    const std::array<MeshVertex, 3> corners{{{{4, -1}, {}, kRed}, {{5.4f, 0.5f}, {}, kRed}, {{4, 2}, {}, kRed}}};
    list.AddTriangles(&yellow, corners, std::array<std::uint16_t, 3>{0, 1, 2}, {}, {});
    Fill(Cells(7, 1), {kRed.WithAlpha(0.25f)});
    EXPECT_EQ(Picture(), "GMCBRBB?");

    const Bitmap image = offscreen.Render(list, kCells, 1);
    EXPECT_NEAR(image.At(7, 0)[0], 64, 1);
    EXPECT_NEAR(image.At(7, 0)[2], 191, 1);
}

TEST_F(RendererTest, PicturesAreUpright) {
    const Texture redOverGreen = Column({{255, 0, 0, 255}, {0, 255, 0, 255}});
    list.AddQuad(&redOverGreen, {}, Cells(0, kCells), kWholePicture, {});
    EXPECT_EQ(offscreen.Render(list, 1, 2), redOverGreen.LoadPixels());
}

TEST_F(RendererTest, ContoursAreSharpCanBeFattenedAndAppearWhenAddedLater) {
    GlyphAtlas atlas;
    const auto drawSquare = [&](float side, float fatten) {
        const std::array<GlyphAtlas::Edge, 4> square{
            {{{0, 0}, {side, 0}}, {{side, 0}, {side, side}}, {{side, side}, {0, side}}, {{0, side}, {0, 0}}}};
        const GlyphImage image = atlas.Add(square);
        const float range = 2 * GlyphAtlas::kReach;
        list.Clear();
        list.SetView({{-0.2f, 0.05f}, {0.6f, 0.15f}});
        // The outline lies at 0.5 in the field, and a step of 1 there is a distance of range, so
        // fattening lowers the threshold by fatten / range.
        list.AddContour(*image.sheet, {}, image.bounds, image.uv, {0.5f - fatten / range, range}, kWhite);
        // Each pixel is a tenth of an em.
        const Bitmap row = offscreen.Render(list, kCells, 1);
        std::string covered;
        for (int x = 0; x < kCells; ++x) covered += row.At(x, 0)[0] > 240 ? '#' : row.At(x, 0)[0] < 15 ? '.' : '?';
        return covered;
    };
    EXPECT_EQ(drawSquare(0.4f, 0), "..####..");
    // The square from 0 to 0.3 grows to -0.1 to 0.4. With the view starting at -0.2, that is cells
    // 1 to 5.
    EXPECT_EQ(drawSquare(0.3f, 0.1f), ".#####..");
}

TEST_F(RendererTest, IdleBackdropsMakeRoomAndComeBack) {
    const Texture atlas = Column({{0, 0, 0, 0}});
    offscreen.Renderer().Textures().Keep(atlas);
    Bitmap white = Bitmap::Transparent(2048, 2048);
    std::ranges::fill(white.pixels, 255);
    const std::array backdrops{Texture(white), Texture(white), Texture(white)};
    for (const int shown : {0, 1, 2, 0}) {
        list.Clear();
        // No view is set after Clear, and an area from -1 to 1 then fills the whole picture.
        list.AddQuad(&backdrops[shown], {}, {{-1, -1}, {1, 1}}, kWholePicture, {});
        EXPECT_EQ(Picture(), "WWWWWWWW");
    }
    EXPECT_EQ(offscreen.Renderer().Textures().Count(), 3u) << "the atlas, the backdrop shown and the one before it";
}

}  // namespace
}  // namespace engine
