/*
 * Lays special pieces on a board and checks how they are drawn under both settings of the match
 * controller's IsSpecialItemEx. Each test lays its sketch through PlayIn, takes pieces out of the
 * cells with At, and compares skins, light colours and light frames. The butterfly test plays the
 * same flight once per mode and stores the colours it saw, because its main checks compare the two
 * modes with each other.
 */
#include <map>

#include "board/ItemManager.h"
#include "board/pieces/special/BombItem.h"
#include "board/pieces/special/ButterFlyItem.h"
#include "board/pieces/special/LineItem.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

/// How special pieces look in both modes of the match controller: colourless special pieces, or coloured ones.
class SpecialLooksTest : public GameTest {
protected:
    // The mode is set after Boot, which provides the match, and before Play, so that the pieces of
    // the sketch are laid under it.
    void PlayIn(bool colourless, std::string_view sketch) {
        Boot();
        Match().IsSpecialItemEx = colourless;
        Play(std::string("spawn default -; ") + std::string(sketch));
    }

    // The cast is unchecked, so the sketch must have put a piece of that type into the cell.
    template <class Piece>
    static Piece& At(int x, int y) {
        return static_cast<Piece&>(*Cell(x, y).m_item);
    }

    static std::string Skin(const SpecialItem& piece) { return piece.m_animation->Skin(); }

    // Takes the alpha from the colour under test, so a comparison with the result judges red,
    // green and blue but not transparency.
    static Color Tinted(ColorType color, Color own) { return ItemManager::GetColor(color).WithAlpha(own.a); }
};

TEST_F(SpecialLooksTest, APieceGivenNoColourKeepsItsPicture) {
    PlayIn(false, "lineX+R bomb+B cross+Y; : : :");
    auto& line = At<LineItem>(0, 0);
    auto& bomb = At<BombItem>(1, 0);
    ASSERT_EQ(Skin(line), "_red");
    ASSERT_EQ(Skin(bomb), "_blue");
    EXPECT_EQ(line.Light->color, Tinted(ColorType::RED, line.Light->color));
    EXPECT_FLOAT_EQ(At<LineItem>(2, 0).Light->settings.frame.low, 1 / 6.f);

    for (GlowingItem* piece : {static_cast<GlowingItem*>(&line), static_cast<GlowingItem*>(&bomb)}) {
        const std::string before = Skin(*piece);
        SCOPED_TRACE(before);
        piece->SetColor(ColorType::None);
        EXPECT_EQ(piece->m_Color, ColorType::None);
        EXPECT_EQ(Skin(*piece), before) << "no picture is chosen for no colour";
        EXPECT_TRUE(piece->Light->IsEmitting());
    }
    EXPECT_FLOAT_EQ(line.Light->settings.frame.low, 0);

    // With colourless special pieces every piece takes the first picture, whatever colour it is given.
    PlayIn(true, "lineX+R bomb+B; : :");
    for (const int x : {0, 1}) {
        auto& piece = At<GlowingItem>(x, 0);
        piece.SetColor(ColorType::GREEN);
        EXPECT_EQ(piece.m_Color, ColorType::None);
        EXPECT_EQ(Skin(piece), "");
    }
}

TEST_F(SpecialLooksTest, AButterflysLightKeepsItsOwnColourAndOnlyItsTrailTakesThePieces) {
    struct Flight {
        Color light, trail;
    };
    // Keyed by the mode, so that the flights can be compared once both rounds are over.
    std::map<bool, Flight> flights;
    for (const bool colourless : {true, false}) {
        SCOPED_TRACE(colourless ? "colourless" : "coloured");
        PlayIn(colourless, "butterfly+R : : :; : : : :");
        auto& resting = At<ButterFlyItem>(0, 0);
        EXPECT_FALSE(resting.Light->node().IsActiveInHierarchy()) << "a butterfly in its cell does not shine";
        EXPECT_EQ(Skin(resting), colourless ? "" : "_red");
        EXPECT_EQ(resting.IdleAnimTime, 1);
        EXPECT_EQ(resting.IdleAnimSpeed, 10);
        EXPECT_EQ(resting.FlyAnimSpeed, 50);

        Cell(0, 0).Brust(false, 0, false, false);
        // Long enough for the flight to be under way, and short enough that it has not ended when
        // it is inspected.
        Wait(0.2f);
        std::vector<ButterFlyItem*> flyers = Match().m_gameField->GetAllInChildren<ButterFlyItem>();
        // The search finds butterflies that are not live or whose light is off as well. Exactly
        // one must remain once these are dropped.
        std::erase_if(flyers, [](const ButterFlyItem* butterfly) {
            return !butterfly->IsLive() || !butterfly->Light->node().IsActiveInHierarchy();
        });
        ASSERT_EQ(flyers.size(), 1u) << "the shadow of a flight does not shine";
        ButterFlyItem& flyer = *flyers.front();
        const auto& trail = flyer.node().Child<ParticleSystem>("trail");
        EXPECT_TRUE(flyer.Light->IsEmitting() && trail.IsEmitting());
        flights[colourless] = {flyer.Light->color, trail.color};
    }
    EXPECT_EQ(flights[false].light, flights[true].light);
    // The coloured trail is expected to be red with the alpha of the colourless trail, so the mode
    // changes the hue but not the transparency.
    EXPECT_EQ(flights[false].trail, Tinted(ColorType::RED, flights[true].trail));
    EXPECT_NE(flights[false].trail, flights[true].trail);
}

}  // namespace
}  // namespace game
