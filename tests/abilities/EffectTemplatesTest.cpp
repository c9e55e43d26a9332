/*
 * Builds nodes from JSON text and checks how two effect components take up their settings: a
 * sprite beam's fields, and whether an animation player starts the skeleton that sits on the same
 * node.
 */
#include "abilities/effects/LineEffect.h"
#include "abilities/effects/skeleton/SkeletonAniPlay.h"
#include "engine/animation/SkeletonAnimation.h"
#include "tests/engine/EngineTest.h"

namespace game {
namespace {

using EffectTemplatesTest = EngineTest;

TEST_F(EffectTemplatesTest, ASpriteBeamTakesTheKeysThatNoneOfItsOperationsRead) {
    std::string children;
    for (const char* name :
         {"LineX", "LineY", "LineCL", "LineCR", "LineShot1", "LineShot2", "LineShot3", "LineShot4", "LineBig_Sprite"}) {
        // The separator goes before every entry except the first, as JSON allows no trailing
        // comma.
        children += std::string(children.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "SpriteRenderer": {}})";
    }
    const Node& beam = Make(R"({"LineEffect": {"m_ListLineBigSpr": [], "shotmove_big": 5, "shottime_big": 0.5,
                                               "shotmove": 6}, "children": [)" +
                            children + "]}");
    const auto& effect = beam.Require<LineEffect>();
    EXPECT_EQ(effect.shotmove, 6);
    EXPECT_EQ(effect.shotmove_big, 5);
    EXPECT_EQ(effect.shottime_big, 0.5f);
}

TEST_F(EffectTemplatesTest, AnAnimationPlayerStartsOnlyABodyThatItHasAndThatNamesAnAnimation) {
    folder.Write("clips.json", R"({"wave": {"loop": true, "tracks": {"arm.rotation": [[0, 0], [1, 90, "Linear"]]}}})");
    const struct {
        const char* body;
        // Playing needs a skeleton, a start name and a clip of that name. The later cases each
        // lack one of them.
        bool plays;
    } cases[] = {
        {R"("SkeletonAnimation": {"start": "wave", "clips": {"include": "clips"}},)", true},
        {R"("SkeletonAnimation": {"clips": {"include": "clips"}},)", false},
        {R"("SkeletonAnimation": {"start": "absent", "clips": {"include": "clips"}},)", false},
        {"", false},
    };
    for (const auto& [body, plays] : cases) {
        SCOPED_TRACE(body);
        Node& node = Make(std::string("{") + body + R"( "SkeletonAniPlay": {"playType": "onEnable", "timeScale": 2},
                                                         "children": [{"name": "arm"}]})");
        auto& player = node.Require<SkeletonAniPlay>();
        auto* skeleton = node.Get<SkeletonAnimation>();
        EXPECT_EQ(skeleton && skeleton->Current(0), plays);
        Step(15);
        // 15 frames are 0.25 s, doubled by timeScale to 0.5 s. Halfway from 0 to 90 degrees the
        // arm stands at 45.
        EXPECT_NEAR(node.Child("arm").rotation, plays ? 45 : 0, 0.5f);

        // Switching off has to clear the track and return the arm to its rest pose, so a reused
        // node does not start from a half-finished swing.
        node.SetActive(false);
        EXPECT_EQ(node.Child("arm").rotation, 0);
        EXPECT_FALSE(skeleton && skeleton->Current(0));
        node.SetActive(true);
        // An explicit Play after the restart must change nothing, including for a node without a
        // skeleton.
        player.Play();
        EXPECT_EQ(skeleton && skeleton->Current(0), plays);
    }
}

}  // namespace
}  // namespace game
