/*
 * Checks tweens and sequences by playing a known number of frames and reading the node's position.
 * At sixty frames a second, 0.1 seconds is six frames, so the linear Slide gives values that can
 * be worked out by hand. Callbacks write to the shared diary, which shows their order and which of
 * them never ran.
 */
#include "engine/tween/Tween.h"

#include "engine/base/EnumNames.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Slide(float x, float seconds) { return tween::LocalMoveX(node, x, seconds).SetEase(Ease::Linear); }

    Node& node = NewNode();
    // A reference into the node, so assigning x moves the node and reading it shows what the
    // tweens wrote.
    float& x = node.position.x;
};

TEST_F(TweenTest, EasesHaveTheirStandardValues) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InSine, 0.0761f},     {Ease::OutQuad, 0.4375f},   {Ease::InOutCubic, 0.0625f},
        {Ease::OutQuart, 0.6836f},   {Ease::OutCirc, 0.6614f},   {Ease::InBack, -0.0641f},
        {Ease::InOutBack, -0.0997f}, {Ease::OutBounce, 0.4727f}, {Ease::OutElastic, 0.9116f},
    };
    for (const auto& [ease, value] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, ReadsItsStartLateAndLandsExactlyEvenWhenInactive) {
    const Tween slide = Slide(0.7f, 0.1f).SetDelay(0.1f).OnComplete(Note("done"));
    node.SetActive(false);
    Step(5);
    // Set after the tween was made but before its six-frame delay ends. Four steps later the slide
    // is halfway from 0.1 to 0.7, at 0.4; had it read its start when made, x would differ.
    x = 0.1f;
    Step(4);
    EXPECT_NEAR(x, 0.4f, 1e-5);
    Step(3);
    EXPECT_EQ(x, 0.7f);
    EXPECT_EQ(diary, "done");
    EXPECT_FALSE(slide.IsAlive());
}

TEST_F(TweenTest, LoopsByKind) {
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 2}, {LoopType::Yoyo, 4}, {LoopType::Incremental, 8}};
    for (const auto& [type, expected] : cases) {
        x = 0;
        const Tween loop = Slide(6, 0.1f).SetLoops(Tween::kForever, type);
        // Eight frames are one pass of six and two frames of the next, at one unit a frame:
        // Restart gives 2, Yoyo 6 - 2 = 4, Incremental 6 + 2 = 8.
        Step(8);
        EXPECT_NEAR(x, expected, 1e-4);
        loop.Rewind();
        // A loop still running would move x here, so this shows that Rewind also halts it.
        Step();
        EXPECT_EQ(x, 0);
        // The loop never ends by itself and would disturb the next case.
        loop.Kill();
    }
}

TEST_F(TweenTest, SpeedBasedAndOverlappingRelativeMoves) {
    // The second argument now counts as 30 units a second, so 3 units take 0.1 seconds.
    const Tween bySpeed = Slide(3, 30).SetSpeedBased();
    Step(6);
    EXPECT_FALSE(bySpeed.IsAlive());

    // The moves overlap and must add up: 3 + 4 - 1 = 6.
    Sequence(node).Insert(0, Slide(4, 0.2f).SetRelative()).Insert(0.1f, Slide(-1, 0.05f).SetRelative());
    Step(12);
    EXPECT_NEAR(x, 6, 1e-5);
}

TEST_F(TweenTest, JumpsAndShakesEndWhereTheyShould) {
    tween::Jump(node, {4, 0, 0}, 2, 1, 0.2f);
    Step(6);
    EXPECT_LT(glm::distance(node.position, Vec3(2, 2, 0)), 1e-4f);
    Step(6);
    tween::ShakePosition(node, 0.3f, 1);
    Step(4);
    EXPECT_GT(glm::distance(node.position, Vec3(4, 0, 0)), 0.1f);
    Step(14);
    EXPECT_LT(glm::distance(node.position, Vec3(4, 0, 0)), 1e-4f);
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTimeOnEveryPass) {
    Sequence(node)
        .Append(Slide(6, 0.1f).OnComplete(Note("out")))
        .AppendInterval(0.1f)
        .Append(Slide(12, 0.1f))
        .InsertCallback(0.15f, Note("gap"))
        .InsertCallback(0, Note("start"))
        .SetLoops(2)
        .OnComplete(Note("end"));
    // A pass lasts 18 frames. Frame 15 is halfway through the slide from 6 to 12; frame 21,
    // reached below, is halfway through the first slide again, from 0 and not from 12.
    Step(15);
    EXPECT_NEAR(x, 9, 1e-3);
    Step(6);
    EXPECT_NEAR(x, 3, 1e-3);
    Step(15);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(diary, "start out gap start out gap end");
}

TEST_F(TweenTest, KillingByTargetSparesSequencesButRecyclingFreesTheTarget) {
    tween::Scale(node, 2, 0.1f).OnComplete(Note("killed"));
    // The sequence belongs to the scene root though its slide moves node, so Kill(node) leaves it
    // running. After Recycle the slide stops at 2, but the sequence still reaches its callback.
    Sequence(engine.SceneRoot()).Append(Slide(6, 0.1f)).AppendCallback(Note("sequence"));
    tween::Kill(node);
    Step(2);
    node.Recycle();
    Step(10);
    EXPECT_NEAR(x, 2, 1e-4);
    EXPECT_EQ(diary, "sequence");
}

TEST_F(TweenTest, ACallbackMayKillItsSequenceOrDestroyItsOwner) {
    Sequence killed(node);
    // Both callbacks fall at the same time, so the kill must take effect before the next one in
    // that frame.
    killed.AppendCallback([&] { killed.Kill(); }).AppendCallback(Note("after the kill")).OnComplete(Note("completed"));
    Slide(1, 0.1f).OnUpdate([&] { node.Destroy(); }).OnComplete(Note("after destruction"));
    Step(10);
    EXPECT_EQ(diary, "");
}

}  // namespace
}  // namespace engine
