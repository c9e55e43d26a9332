/*
 * Plays two short clips on a node with one child and checks the child's pose and the order of
 * callbacks. The same clips run through both players, SkeletonAnimation with its tracks and
 * Animator with its states.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/SkeletonAnimation.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class ClipTest : public EngineTest {
protected:
    Node& MakeBody(const std::string& player) {
        folder.Write("clips.json", R"({
            "slide": {"tracks": {"arm.position": [[0, [0, 0]], [0.1, [6, 0], "Linear"]]},
                      "events": [[0, "begin"], [0.1, "end"]], "next": "grow"},
            "grow": {"loop": true, "tracks": {"arm.scale": [[0, 1], [0.1, 4, "Linear"]]}}})");
        // The arm starts away from zero and with a scale other than 1, so a clip that overwrote
        // the pose instead of building on it would show.
        return Make("{" + player + R"(, "children": [{"name": "arm", "position": [10, 0], "scale": 2}]})");
    }
};

TEST_F(ClipTest, TracksPlayTogetherOverTheSetupPose) {
    auto& body = MakeBody(R"("SkeletonAnimation": {"clips": {"include": "clips"}})").Require<SkeletonAnimation>();
    const Node& arm = body.node().Child("arm");
    body.SetAnimation(0, "slide", false).onComplete = Note("slid");
    TrackEntry& grow = body.SetAnimation(1, "grow", true);
    grow.timeScale = 2;
    grow.onComplete = Note("grown");
    Step(2);
    // Two frames are a third of the slide, so 2 of its 6 units are added to 10. The other track
    // runs at double speed and is two thirds through: its scale of 3 multiplies the arm's 2.
    EXPECT_NEAR(arm.position.x, 12, 1e-3);
    EXPECT_NEAR(arm.scale.x, 6, 1e-3);
    Step(5);
    // After seven frames the slide has ended once, at the sixth, and grow has come round at the
    // third and the sixth. In the frame they share, track 0 reports first.
    EXPECT_EQ(diary, "grown slid grown");
    EXPECT_EQ(arm.position.x, 16);

    body.ClearTracks();
    body.SetToSetupPose();
    EXPECT_EQ(std::pair(arm.position.x, arm.scale.x), std::pair(10.f, 2.f));
}

TEST_F(ClipTest, AFlagEntersItsStateWhoseEventMayDeactivateTheAnimator) {
    Node& node = MakeBody(R"("Animator": {"start": "grow", "flags": {"GO": "slide"}, "clips": {"include": "clips"}})");
    auto& animator = node.Require<Animator>();
    animator.On("begin", node, Note("begin"));
    animator.SetBool("GO", true);
    // Six frames bring the slide to its end, and its `next` leads back to grow.
    Step(6);
    EXPECT_EQ(animator.State()->name, "grow");
    EXPECT_EQ(diary, "begin");

    // The node is switched off from within the clip's own event. The state and the flag must both
    // be gone afterwards, and the arm back at its setup position.
    animator.On("end", node, [&] { node.SetActive(false); });
    animator.Play("slide");
    Step(10);
    EXPECT_FALSE(animator.State() || animator.GetBool("GO"));
    EXPECT_EQ(node.Child("arm").position.x, 10);
}

}  // namespace
}  // namespace engine
