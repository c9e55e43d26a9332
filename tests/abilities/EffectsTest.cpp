/*
 * Starts single visual effects, mostly through the EffectManager, and inspects their nodes frame
 * by frame: position, colour, sheet frame, and how long they stay live. The fixture sets up a
 * small stage whose pieces serve as sources and targets. Finished effects are handed out again
 * from a pool, so several tests play the same instance twice to show that nothing of the first use
 * remains. The Bezier test at the end needs no stage.
 */
#include <tuple>

#include "abilities/effects/Bezier.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/RainbowMoveEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "abilities/effects/particles/ParticleManager.h"
#include "abilities/effects/skeleton/SkeletonClone.h"
#include "board/ItemManager.h"
#include "board/pieces/special/GhostItem.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Ribbon.h"
#include "engine/resources/Resources.h"
#include "tests/abilities/AbilityTest.h"

namespace game {
namespace {

// Positions are results of float arithmetic, so they match within 0.001 of a unit. A failure
// prints the coordinates.
MATCHER_P(IsAt, place, "") {
    *result_listener << "which is " << arg.x << " " << arg.y << " " << arg.z;
    return glm::distance(arg, place) < 0.001f;
}

class Effects : public AbilityTest {
protected:
    // The row puts a bomb at (0, 0), a plain red at (1, 0), a ghost at (2, 0) and a rainbow at (3,
    // 0). The tests rely on these places.
    Effects() : AbilityTest({.looks = true}) { Play("spawn default -; bomb R ghost rainbow"); }

    static EffectManager& Registry() { return *EffectManager::Instance(); }
    const Sprite* Named(std::string_view name) { return &engine().resources().GetSprite(name); }

    // Tests take back() of this list as the effect they have just started.
    template <class Effect>
    static std::vector<Effect*> Playing() {
        return Match().m_gameField->GetAllInChildren<Effect>();
    }
};

TEST_F(Effects, EveryParticleTemplateShowsSomethingAndOutlivesItsParticles) {
    int templates = 0;
    for (const std::string& file : engine().resources().List("Templates/Effects/")) {
        // Files under parts/ are neither played on their own nor counted.
        if (file.find("/parts/") != std::string::npos) continue;
        SCOPED_TRACE(file);
        ++templates;
        const Template& source = Template::Load(file.substr(0, file.rfind('.')));
        Node& instance = ObjectPool::Instance()->GetObject(&source, *Match().m_gameField);
        auto* effect = instance.Get<ParticleManager>();
        // A template without a ParticleManager is counted below but has nothing to play here.
        if (!effect) continue;

        effect->Play(Vec3(0), 1, 0.f);
        std::set<const ParticleSystem*> seen;
        bool dying = true;
        while (instance.IsActive()) {
            // Reset in every frame, so after the loop it describes only the last frame in which
            // the effect was active. A particle with 0.05 s or more to live at that point would
            // have been cut off visibly.
            dying = true;
            for (const ParticleSystem* system : instance.GetAllInChildren<ParticleSystem>()) {
                for (const Particle& particle : system->Particles()) {
                    seen.insert(system);
                    dying &= particle.lifetime - particle.age < 0.05f;
                }
            }
            Step();
        }
        // Each system in the effect must have shown at least one particle.
        EXPECT_EQ(seen.size(), instance.GetAllInChildren<ParticleSystem>().size());
        EXPECT_TRUE(dying);
    }
    // Guards against a listing that comes back empty or short, with which the loop would pass
    // unnoticed. Adding a template means raising this number.
    EXPECT_EQ(templates, 33);
}

TEST_F(Effects, AVariantChoosesItsPartOfEachSheet) {
    // Each particle draws one of the variant's three frames; past the sheet there is nothing left to draw from.
    const std::tuple<int, float, float> kVariantAndFrames[] = {
        {0, 0, 2.99f}, {4, 12, 14.99f}, {5, 15, 17.99f}, {6, 18, 18}, {-1, -3, -0.01f}};
    for (const auto& [variant, low, high] : kVariantAndFrames) {
        SCOPED_TRACE(variant);
        Registry().ChameleonEffect({1, 2, 0}, variant);
        const Node& effect = Playing<ParticleManager>().back()->node();
        // The effect is asked for at z = 0 and appears at z = -2.
        EXPECT_THAT(effect.WorldPosition(), IsAt(Vec3(1, 2, -2)));
        const FloatRange frames = effect.Child<ParticleSystem>("shards").settings.frame;
        // The setting is a fraction of the 18-frame sheet. Variant 4 starts at 4 * 3 = 12 and ends
        // just below 15, so that the draw cannot spill into variant 5.
        EXPECT_NEAR(frames.low * 18, low, 0.001f);
        EXPECT_NEAR(frames.high * 18, high, 0.005f);
    }

    // Without the draw, the systems show consecutive frames, and past the sheet their places in the list.
    ParticleManager& fixed = *Playing<ParticleManager>().back();
    fixed.m_ImageRandom = false;
    fixed.m_ImageTotalCnt = 12;
    fixed.m_ImageBundleCnt = 2;
    // Variant 3 starts at 3 * 2 = 6, so the systems show 6, 7 and 8 of 12. Variant 6 starts at 12:
    // the first system gets 12 / 12 = 1, and the next two, past the sheet, get their list places 1
    // and 2.
    const std::pair<int, std::array<float, 3>> kFixedFrames[] = {{3, {6 / 12.f, 7 / 12.f, 8 / 12.f}}, {6, {1, 1, 2}}};
    for (const auto& [variant, places] : kFixedFrames) {
        fixed.Play(Vec3(0), variant, 0.f);
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_FLOAT_EQ(fixed.m_ListParticle[i]->settings.frame.low, places[i]) << variant << " " << i;
            EXPECT_FLOAT_EQ(fixed.m_ListParticle[i]->settings.frame.high, places[i]) << variant << " " << i;
        }
    }
}

TEST_F(Effects, ColoursAreDealtOverTheSystemsAndTakenOffAgain) {
    const std::array colors{Color{1, 0, 0, 0}, Color{0, 1, 0, 0}, Color{0, 0, 1, 0}};
    Registry().BombBigEffect(Vec3(0), colors);
    ParticleManager& blast = *Playing<ParticleManager>().back();
    // Read while special pieces are colourless, so this is the untinted colour to which the effect
    // must return.
    const Color own = blast.m_ListParticle[3]->color;
    EXPECT_NE(own, colors[0].WithAlpha(own.a)) << "colourless pieces do not tint";
    // Gives the instance back, so the next call plays the same one and the reference stays
    // meaningful.
    blast.Restore();

    Match().IsSpecialItemEx = false;
    Registry().BombBigEffect(Vec3(0), colors);
    EXPECT_EQ(blast.m_ListParticle[2]->color.WithAlpha(0), colors[2]);
    // Three colours go round the systems in turn, so system 3 gets colour 0 again. The dealt alpha
    // of 0 is ignored and the system keeps its own.
    EXPECT_EQ(blast.m_ListParticle[3]->color, colors[0].WithAlpha(own.a));
    Wait(blast.DestroyItem);

    // No colours are given this time, so the tint from the previous play must have been removed.
    Registry().BombBigEffect(Vec3(0), {});
    EXPECT_EQ(blast.m_ListParticle[3]->color, own);
}

TEST_F(Effects, TheSparklePlaysOnlyTheChosenParts) {
    ItemEffect& sparkle = *Registry().GetDefaultEffect();
    // The parts are flags joined with |, and Ring is left out on purpose.
    sparkle.Play(Vec3(0), ItemEffectType::Shine | ItemEffectType::Flash, ColorType::BLUE, 2);
    EXPECT_TRUE(sparkle.node().Child<ParticleSystem>("Flash").IsEmitting());
    EXPECT_FALSE(sparkle.node().Child<ParticleSystem>("Ring").IsEmitting());
    EXPECT_EQ(sparkle.node().Child<ParticleSystem>("Shine").color, ItemManager::GetColor(ColorType::BLUE));
    Wait(1.5f);
    EXPECT_FALSE(sparkle.IsLive());
}

TEST_F(Effects, ParticlesHaveShadowsOnlyInEffectsMadeWithTheSwitchOn) {
    Registry().BreadEffect(Vec3(0), 0);
    EXPECT_FALSE(Playing<ParticleManager>().back()->node().FindChild("shadow"));

    // The switch counts when the effect is made: the first one, made before this, has no shadow
    // child.
    Registry().Shadow = true;
    Registry().BreadEffect(Vec3(0), 0);
    Step(5);
    const Node& debris = Playing<ParticleManager>().back()->node().Child("debris");
    const auto own = debris.Require<ParticleSystem>().Particles();
    const auto shadows = debris.Child<ParticleSystem>("shadow").Particles();
    // Shadows mirror the particles one for one. The test stops here on a mismatch, because the
    // lines below compare the first of each.
    ASSERT_EQ(shadows.size(), own.size());
    EXPECT_FLOAT_EQ(shadows[0].position.y, own[0].position.y - 0.08f);
    EXPECT_FLOAT_EQ(shadows[0].size, own[0].size * 0.9f);
    EXPECT_EQ(shadows[0].color, kBlack.WithAlpha(0.35f));
}

TEST_F(Effects, TheHeadsOfALineFlyApartAndTheirTrailsFade) {
    TwinLineEffect& beam = *Registry().GetTwinLineEffect();
    beam.LineXEffect({2, -1, 0}, ColorType::GREEN, 1);
    const Node& head = beam.node().Child("LineX/alpha");
    EXPECT_EQ(head.Require<SpriteRenderer>().sprite, Named("fx_rocket_green"));
    EXPECT_FALSE(beam.node().Child("LineY").IsActive());

    Step(20);
    // The heads move 5 units in 20 frames, one to each side of the starting point at x = 2.
    EXPECT_THAT(head.WorldPosition(), IsAt(Vec3(2 - 5, -1, -1.5f)));
    EXPECT_THAT(beam.node().Child("LineX/beta").WorldPosition(), IsAt(Vec3(2 + 5, -1, -1.5f)));
    EXPECT_EQ(head.Child<TrailRenderer>("trail").color.a, 1);
    Step(30);
    EXPECT_LT(head.Child<TrailRenderer>("trail").color.a, 0.1f);
    // 20 + 30 + 38 = 88 frames have passed, and the beam must end within the next three.
    Step(38);
    EXPECT_TRUE(beam.IsLive());
    Step(3);
    EXPECT_FALSE(beam.IsLive());
}

TEST_F(Effects, ABoltFollowsItsTargetAndCallsBackOnceWhenItVanishes) {
    int calls = 0;
    Node& target = Cell(1, 0).m_item->node();
    RainbowConvertEffect& bolt = *Registry().GetRainbowConvertEffect();
    bolt.SetInfo(Cell(0, 0).node(), target, 0.4f, 0.4f, EffectOptions::Follow_Object, [&] { ++calls; });
    // A reference to the live list, so the checks below see each frame's points without fetching
    // them again.
    const std::vector<Vec2>& points = bolt.node().Child<LineRenderer>("line").points;
    // Moved after the bolt was launched: its end has to follow the target rather than the place
    // noted at the start.
    target.position.x += 1;
    Step(23);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[2], Vec2(target.WorldPosition()));
    // The middle point may stray from the straight line by up to 0.4; the extra 0.001 is for
    // rounding.
    EXPECT_LE(glm::distance(points[1], (points[0] + points[2]) / 2.f), 0.401f);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1) << "it strikes in the frame in which its 0.4 s run out";
    EXPECT_TRUE(points.empty());
    // The bolt lives on for a while after its strike, and the callback must not run a second time
    // in that time.
    Step(19);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bolt.IsLive());
}

TEST_F(Effects, TheSignBlinksASpriteOrACopyOfABody) {
    Item& plain = *Cell(1, 0).m_item;
    Registry().SignEffect(&plain, 0.5f, 1);
    const Node& sign = Playing<SignEffect>().back()->node();
    const auto& flash = sign.Require<SpriteRenderer>();
    EXPECT_EQ(flash.color, kBlack);
    // The colour changes while the sign is blinking, and the flash has to pick up the new sprite.
    plain.SetColor(ColorType::BLUE);
    Step(6);
    EXPECT_NEAR(flash.color.r, 1, 0.01f);
    EXPECT_EQ(flash.sprite, Named("piece_blue"));
    Wait(0.4f);
    EXPECT_FALSE(sign.IsActive());

    Registry().SignEffect(Cell(0, 0).m_item->m_SpriteRender, 0.1f, 1);
    // The sign that showed a sprite is used again for a body, so its own sprite must be off and a
    // copy of the skeleton drawn instead.
    EXPECT_FALSE(flash.IsEnabled());
    EXPECT_EQ(sign.Child<SkeletonCloneRenderer>("sign Ghost").source->name, "body");
    Wait(0.1f);
    // The copy is removed at the end; otherwise copies would pile up under the reused sign.
    EXPECT_EQ(sign.ChildCount(), 0);
}

TEST_F(Effects, ASpiritLandsAfterHalfASecondAndStaysForItsTime) {
    GhostEffect& spirit = *Registry().GetGhostEffect();
    spirit.SetInfo(Cell(2, 0).m_item->node().Require<GhostItem>(), Cell(8, 0).node(), 0, 1.2f);
    // Halfway through the half-second flight the spirit is one unit off the row. Either side is
    // accepted.
    Step(15);
    EXPECT_NEAR(std::abs(spirit.node().WorldPosition().y - Cell(8, 0).GetBoardPos().y), 1, 0.05f);
    Step(15);
    EXPECT_THAT(spirit.node().WorldPosition(), IsAt(Cell(8, 0).GetBoardPos() + Vec3(0, 0, -1)));
    // 15 + 15 + 41 = 71 frames. The stay of 1.2 s is 72, so the next step ends it.
    Step(41);
    EXPECT_TRUE(spirit.IsLive());
    Step();
    EXPECT_FALSE(spirit.IsLive());
}

TEST_F(Effects, ASpriteBeamStretchesAndShootsAlongItsDiagonals) {
    Node& root = Match().m_gameField->AddChild("beam");
    for (const char* name :
         {"LineX", "LineY", "LineCL", "LineCR", "LineShot1", "LineShot2", "LineShot3", "LineShot4", "LineBig_Sprite"}) {
        root.AddChild(name).Add<SpriteRenderer>();
    }
    auto& beam = root.Add<LineEffect>();
    beam.bshot = true;
    beam.LineCEffect(Vec3(0), ColorType::RED, true);
    Step(18);
    // Frame 18 is the middle of the stretch from 1 to 9.8, so the length is 5.4.
    EXPECT_NEAR(root.Child("LineCR").scale.y, (1 + 9.8f) / 2, 0.01f);
    EXPECT_THAT(root.Child("LineShot3").position, IsAt(Vec3(-1.4f, -1.4f, -1)));
    // Angles are compared modulo a full turn, so -225 would pass for 135.
    EXPECT_NEAR(std::remainder(root.Child("LineShot3").rotation - 135, 360.f), 0, 0.01f);
    Step(42);
    EXPECT_FALSE(beam.IsLive());
}

TEST_F(Effects, ATravellerMakesItsTargetSwellAndTremble) {
    Node& target = Match().m_gameField->AddChild("target");
    auto& traveller = Match().m_gameField->AddChild("traveller").Add<RainbowMoveEffect>();
    traveller.SetInfo(Cell(3, 0).node(), target, 0.5f);
    Wait(1.2f);
    EXPECT_FLOAT_EQ(target.scale.x, 1.2f);
    const float before = target.position.x;
    Step();
    // The tremble moves the target by 0.05 in a frame, in either direction.
    EXPECT_NEAR(std::abs(target.position.x - before), 0.05f, 0.001f);
    Wait(0.7f);
    EXPECT_FALSE(traveller.IsLive());
}

TEST_F(Effects, SpecialPiecesCastShadowsOnlyWhenShadowsAreOn) {
    // The bomb, the ghost and the rainbow; column 1 holds the plain red, which is no SpecialItem.
    for (const int x : {0, 2, 3}) {
        auto& piece = Cell(x, 0).m_item->node().Require<SpecialItem>();
        ItemManager::Instance()->Shadow = false;
        EXPECT_EQ(piece.CreateShadow(), nullptr);

        ItemManager::Instance()->Shadow = true;
        auto& shadow = piece.CreateShadow()->node().Require<SpecialItem>();
        EXPECT_EQ(shadow.m_animation->node().tint, Item::kShadowColor);
        piece.m_animation->SetAnimation(0, "idle", true).time = 0.25f;
        shadow.SyncShadow(&piece);
        EXPECT_EQ(shadow.m_animation->Current(0)->time, 0.25f);

        shadow.DestoryShadow();
        // The pool returns the former shadow as the new piece, which shows that its dark tint is
        // cleared before it is used as a real one.
        ASSERT_EQ(Cell(x, 0).CreateItem(piece.m_ItemType, ColorType::None), &shadow);
        EXPECT_EQ(shadow.m_animation->node().tint, kWhite);
    }
}

TEST(BezierCurves, TheCachedCubicFollowsItsPointsAndAgreesWithThePlainOne) {
    EXPECT_THAT(Bezier::Bezier2(Vec3(0), Vec3(1, 2, 0), Vec3(2, 0, 0), 0.5f), IsAt(Vec3(1, 1, 0)));

    Bezier curve({0, 0, 0}, {1, 2, 0}, {-1, 2, 0}, {3, 0, 0});
    // The handles are offsets from their end points: (-1, 2) from (3, 0) is (2, 2). At 0.5 that
    // gives x = (3 * 1 + 3 * 2 + 3) / 8 = 1.5 and y = (3 * 2 + 3 * 2) / 8 = 1.5.
    EXPECT_THAT(curve.GetPointAtTime(0.5f), IsAt(Vec3(1.5f, 1.5f, 0)));
    // Moving an end point after a query must renew the cached coefficients and carry its handle
    // along, here to (4, 3, 2).
    curve.p3 = {5, 1, 2};
    EXPECT_THAT(curve.GetPointAtTime(0.3f),
                IsAt(Bezier::Bezier3(Vec3(0), Vec3(1, 2, 0), Vec3(4, 3, 2), curve.p3, 0.3f)));
}

}  // namespace
}  // namespace game
