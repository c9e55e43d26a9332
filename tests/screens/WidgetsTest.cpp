/*
 * Drives single interface widgets on a bare node and checks their values after a set number of
 * steps or seconds. Each test adds the components it needs, lets time pass with Step or Wait, and
 * reads the node, image or text that the widget changes. Many then hide, stop or replay the
 * widget, since what it leaves behind for its next use matters as much as the motion.
 */
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/render/Mask.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/UIMask.h"
#include "screens/widgets/buttons/ButtonAniManager.h"
#include "screens/widgets/buttons/ButtonControl.h"
#include "screens/widgets/frames/UI2DSpriteAnimationEx.h"
#include "screens/widgets/frames/UI2DSpriteAnimationWithMask.h"
#include "screens/widgets/loops/AlphaLoop.h"
#include "screens/widgets/loops/ColorLoop.h"
#include "screens/widgets/loops/RotateLoop.h"
#include "screens/widgets/loops/ScaleLoop.h"
#include "screens/widgets/motion/BackgroundScrolling.h"
#include "screens/widgets/motion/ImageShadow.h"
#include "screens/widgets/motion/Rocking.h"
#include "screens/widgets/text/AniText.h"
#include "screens/widgets/text/ArchedText.h"
#include "screens/widgets/text/ComboText.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

/// A bare node in a game that never gets as far as its first scene.
class WidgetsTest : public GameTest {
protected:
    // One step lets the start-up work begin, and cancelling it then keeps the first scene from
    // loading. The test node hangs from the persistent root, not from the scene root whose work is
    // cancelled.
    WidgetsTest() : GameTest({.looks = true}) {
        Step();
        engine().SceneRoot().CancelWork();
    }

    std::vector<const Sprite*> Frames() {
        const Resources& art = engine().resources();
        return {&art.GetSprite("tool_01"), &art.GetSprite("tool_02"), &art.GetSprite("tool_03")};
    }

    // Set after the base class is built and before the constructor's body runs, so the engine
    // already exists here.
    Node& node = engine().PersistentRoot().AddChild("widget");
};

TEST_F(WidgetsTest, ALoopPausesWhileHiddenOutlivesCancelledWorkAndRewindsToTheNormalScale) {
    node.scale = Vec2(3);
    ScaleLoop& loop = node.Add<ScaleLoop>();
    loop.m_to = Vec2(2);
    Step(15);
    EXPECT_NEAR(node.scale.x, 1.5f, 0.01f);
    node.SetActive(false);
    Step(7);
    node.SetActive(true);
    node.CancelWork();
    // The loop takes 30 steps from 1 to 2 and 30 back. The 15 before and these 30 make 45, halfway
    // back at 1.5; had the 7 hidden steps counted, the scale would be about 1.27.
    Step(30);
    EXPECT_NEAR(node.scale.x, 1.5f, 0.01f) << "on the way back";

    loop.ResetToBeginning();
    loop.SetEnabled(false);
    Step(7);
    // The rewind restores the scale that the node had before the loop, 3, and a disabled loop
    // leaves it there.
    EXPECT_EQ(node.scale, Vec2(3));
    loop.SetEnabled(true);
    // The loop starts from 1 again: 3 of 30 steps give 1.1.
    Step(3);
    EXPECT_NEAR(node.scale.x, 1.1f, 0.01f);
}

TEST_F(WidgetsTest, AFiniteLoopStartsOverWhenPlayedAgainAndOneWithoutAGraphicIdles) {
    // This node has no graphic to colour, and the loop on it must get through the steps below
    // without one.
    node.AddChild("bare").Add<ColorLoop>();
    const Image& image = node.Add<Image>();
    AlphaLoop& fade = node.Add<AlphaLoop>();
    fade.to = 0;
    fade.m_loop = 1;
    node.Add<RotateLoop>().m_to = 720;
    Step(50);
    EXPECT_EQ(image.color.a, 0);
    EXPECT_NEAR(node.rotation, 480, 1);
    // Playing again puts the fade back to its start at once, before another step is taken.
    fade.PlayForward();
    EXPECT_EQ(image.color.a, 1);
}

TEST_F(WidgetsTest, AFlipBookRunsOnceEitherWayAndCallsBackOnce) {
    const Image& image = node.Add<Image>();
    auto& book = node.Add<UI2DSpriteAnimationEx>();
    // A negative rate plays from the last frame, and an empty book has none, so the index has to
    // stay at 0.
    book.framerate = -20;
    book.ResetToBeginning();
    EXPECT_EQ(book.frameIndex, 0) << "no frames yet";
    book.frames = Frames();
    book.loop = false;
    Step();

    for (const auto& [rate, expected] : {std::pair{20, "111222333!33"}, {-20, "333222111!11"}}) {
        std::string seen;
        book.framerate = rate;
        book.ResetToBeginning();
        book.Play([&] { seen += '!'; });
        // Each step adds the last digit of the sprite's name, and each frame lasts three steps.
        // The callback's mark comes after nine digits, and the last frame then stays for the two
        // steps left.
        for (int frame = 0; frame < 11; ++frame, Step()) seen += image.sprite->name.back();
        EXPECT_EQ(seen, expected);
    }
    // The rate is still -20, so a finished book starts over from its last frame, index 2.
    book.Play();
    EXPECT_EQ(book.frameIndex, 2);
    book.Stop();
    EXPECT_EQ(image.sprite, nullptr);
}

TEST_F(WidgetsTest, ALoopingFlipBookWrapsAndFeedsItsMask) {
    const Mask& mask = node.Add<Mask>();
    const Image& image = node.Add<Image>();
    auto& book = node.Add<UI2DSpriteAnimationWithMask>();
    book.frames = Frames();
    book.framerate = -20;
    // Three steps use up frame 0, and playing backwards from there wraps to frame 2.
    Step(4);
    EXPECT_EQ(image.sprite, book.frames[2]);
    EXPECT_EQ(mask.sprite, book.frames[2]);
    book.Pause();
    EXPECT_EQ(mask.sprite, nullptr);
}

TEST_F(WidgetsTest, AGreyButtonKeepsStillAndGetsItsLookBack) {
    Node& button = Template::Load("ui/parts/button").Instantiate(node);
    ButtonControl& control = button.Require<ButtonControl>();
    const Image& face = button.Require<Image>();
    const Text& label = button.Child<Text>("label");
    const Color outline = label.outlineColor;

    // Greying twice in a row checks that the second call does not store the grey look as the one
    // to bring back.
    for (const bool on : {false, false, true}) {
        button.Require<Button>().interactable = on;
        control.BtnDisableSet(on);
        control.OnPointerDown({});
        Wait(0.3f);
        EXPECT_EQ(button.scale.x < 1, on);
        EXPECT_EQ(face.sprite->name, on ? "button_green" : "button_grey");
        EXPECT_EQ(face.color == kWhite, on);
        EXPECT_EQ(label.outlineColor == outline, on);
    }
    // Hiding the button while it is still pressed in must restore its full size, or it would come
    // back small.
    button.SetActive(false);
    EXPECT_EQ(button.scale, Vec2(1));
}

TEST_F(WidgetsTest, ALivelyButtonSettlesIntoItsIdleStateAfterAPop) {
    Node& button = Template::Load("ui/parts/lively").Instantiate(node);
    Animator& animator = button.Require<Animator>();
    button.Require<ButtonAniManager>().SetSpecialAni(true);
    animator.SetBool("BUTTON_POP", true);
    Wait(1);
    EXPECT_EQ(animator.State()->name, "Button_Special");
    // The flag that starts the pop is cleared without a call from outside, so the pop does not
    // repeat.
    EXPECT_FALSE(animator.GetBool("BUTTON_POP"));
}

TEST_F(WidgetsTest, AMaskIsReshapedInPlaceAndCatchesTouchesOnlyOnRequest) {
    node.scale = Vec2(2);
    UIMask& mask = node.Add<UIMask>();
    mask.ReshapeBounds({-1, 0, 0}, {0.5f, 2, 0});
    // The given centre is in the node's own units: -1 at a scale of 2 puts it at -2.
    EXPECT_EQ(node.position, Vec3(-2, 0, 0));
    EXPECT_EQ(node.GetAllInChildren<Mask>().size(), 1u);
    EXPECT_EQ(node.Require<Mask>().area, (Rect{{0, 0}, {2.5f, 3}}));
    EXPECT_EQ(node.Require<Collider>().Area(), node.Require<Mask>().area);
    // The collider component stays on the node after the rebuild but no longer takes touches.
    mask.createBoxCollider = false;
    mask.Build();
    EXPECT_FALSE(node.Require<Collider>().IsLive());
}

TEST_F(WidgetsTest, AnArchedWordRisesAndFallsAlsoAfterItsTextChanges) {
    Text& text = node.Add<Text>();
    node.Add<ArchedText>();
    text.SetText("ooooo");
    Step();
    const auto glyphs = text.Layout().Glyphs();
    ASSERT_EQ(glyphs.size(), 5u);
    // The middle one of five letters stands highest and level, while its neighbours tilt in
    // opposite directions.
    EXPECT_NEAR(glyphs[2].lift, 25, 0.1f);
    EXPECT_NEAR(glyphs[2].degrees, 0, 2);
    EXPECT_GT(glyphs[1].degrees, 10);
    EXPECT_LT(glyphs[3].degrees, -10);
    // Hiding the node takes the bend out of the text again.
    node.SetActive(false);
    EXPECT_EQ(text.Layout().Glyphs()[2].lift, 0);
}

TEST_F(WidgetsTest, APraiseBannerShowsOneWordFadesAndReturnsToThePool) {
    engine().SceneRoot().AddChild("pool").Add<ObjectPool>();
    for (const char* name : {"first", "second"}) {
        Node& word = node.AddChild(name);
        word.Add<Text>();
        word.Add<ArchedText>();
    }
    ComboText& banner = node.Add<ComboText>();
    const Text& second = node.Child<Text>("second");
    // The first use ends with the word at alpha 0, so the second one shows whether Play makes it
    // visible again.
    for (int use = 0; use < 2; ++use) {
        node.SetActive(true);
        banner.Play(1);
        Wait(1);
        EXPECT_FALSE(node.Child("first").IsActive());
        EXPECT_EQ(second.color.a, 1);
        Wait(0.35f);
        EXPECT_EQ(second.color.a, 0);
        EXPECT_FALSE(node.IsActive());
    }
}

TEST_F(WidgetsTest, AFloatingTextTakenBackEarlyLeavesItsNextUseAlone) {
    ObjectPool& pool = engine().SceneRoot().AddChild("pool").Add<ObjectPool>();
    node.AddChild("text").Add<Text>();
    AniText& floating = node.Add<AniText>();
    floating.Play();
    Wait(0.5f);
    pool.Restore(node);  // As the start of a stage takes everything back.
    node.SetParent(engine().PersistentRoot());
    node.SetActive(true);
    // A run is over within 1.35 seconds, as the end of this test shows. Half a second plus this
    // one is 1.5, so a first run that survived the pool would have hidden the node by now.
    Wait(1);
    EXPECT_TRUE(node.IsActive());
    floating.Play();
    Wait(1.35f);
    EXPECT_FALSE(node.IsActive());
}

TEST_F(WidgetsTest, RockingKeepsItsBeatAfterBeingSwitchedOffAndOn) {
    Rocking& rocking = node.Add<Rocking>();
    rocking.SetLoop(true);
    rocking.Actor();
    Wait(0.5f);
    rocking.Disable();
    rocking.Enable();
    rocking.Actor();
    // The node passes level after one second and then reaches -10 and 10 in turn, about 1.05
    // seconds apart. A swing left over from before the switch would upset these angles.
    for (const auto& [wait, angle] : {std::pair{1.f, 0}, {1.08f, -10}, {1.05f, 10}, {1.05f, -10}}) {
        Wait(wait);
        EXPECT_NEAR(node.rotation, angle, 0.2f);
    }
}

TEST_F(WidgetsTest, AScrollingStripKeepsItsSpacingForEver) {
    for (const bool left : {true, false}) {
        Node& strip = node.AddChild("strip");
        strip.size = {100, 10};
        for (int i = 0; i < 3; ++i) strip.AddChild("tile").size = {80, 10};
        auto& scrolling = strip.Add<BackgroundScrolling>();
        scrolling.m_left = left;
        scrolling.m_speed = 400;
        scrolling.m_offset = 5;
        // A long run gives small errors at each wrap time to add up.
        Wait(20);

        std::vector<float> places;
        for (const Node* tile : strip.Children()) places.push_back(tile->position.x);
        // Wrapping changes which tile comes first, so the places are sorted before the gaps are
        // measured: 80 wide plus an offset of 5 makes 85.
        std::ranges::sort(places);
        EXPECT_NEAR(places[1] - places[0], 85, 0.1f);
        EXPECT_NEAR(places[2] - places[1], 85, 0.1f);
        EXPECT_LT(std::abs(places[1]), 100);
    }
}

TEST_F(WidgetsTest, AShadowDropsAwayOnceAndIsHiddenWithItsOwner) {
    // The shadow is not a child of its owner, so the widget itself has to hide it when the owner
    // is hidden.
    Node& shadow = engine().PersistentRoot().AddChild("shadow");
    node.position = {1, 2, 0};
    node.Add<ImageShadow>().m_shadow = shadow;
    Wait(0.5f);
    // Part of the way through, the shadow is 0.2 below its owner; by the end it has come back to
    // the same place.
    EXPECT_NEAR(shadow.position.y, 1.8f, 0.01f);
    Wait(1);
    EXPECT_EQ(shadow.position, node.position);
    node.SetActive(false);
    EXPECT_FALSE(shadow.IsActive());
}

}  // namespace
}  // namespace game
