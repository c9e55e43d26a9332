/*
 * Builds node trees from JSON templates with Make, advances them with Step and compares what
 * happened with what was expected. Probe writes its hooks to one log, which TakeLog empties, so a
 * comparison covers the time since the last one. The test of cancelling uses the diary and Note
 * instead. Others check placement, includes and the messages for faulty templates.
 */
#include "engine/base/ClassWide.h"
#include "engine/tween/Tween.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Writes its hooks into one log.
class Probe final : public Component {
public:
    // Shared by all probes, so that the order among nodes can be read from it. It outlives a
    // single test, hence the clearing in SceneTest's constructor.
    static inline std::string log;
    Action whenEnabled;
    int number = 0;

private:
    void Write(std::string_view hook) const { (log += log.empty() ? "" : " ").append(node().name).append(hook); }
    void Configure(const Props& props) override { props.Read("number", number); }
    void OnCreate() override { Write(".create"); }
    void OnEnable() override {
        Write(".on");
        CallOnce(whenEnabled);
    }
    void OnDisable() override { Write(".off"); }
    void OnFirstFrame() override { Write(".first"); }
    void Update() override { Write(".update"); }
    void LateUpdate() override { Write(".late"); }
    void OnDestroy() override { Write(".destroy"); }
};
REGISTER_COMPONENT(Probe);

class SceneTest : public EngineTest {
protected:
    SceneTest() { Probe::log.clear(); }
    static std::string TakeLog() { return std::exchange(Probe::log, ""); }

    static constexpr std::string_view kFamily = R"({"name": "a", "Probe": {}, "children": [
        {"name": "b", "Probe": {}}, {"name": "c", "active": false, "Probe": {}}]})";
};

TEST_F(SceneTest, HooksRunInTheirOrderAndOnlyOnARealChange) {
    Node& a = Make(kFamily);
    // Though inactive, c is created with the others, but it is not switched on.
    EXPECT_EQ(TakeLog(), "a.create b.create c.create a.on b.on");
    Step();
    EXPECT_EQ(TakeLog(), "a.first b.first a.update b.update a.late b.late");

    a.SetActive(true);
    a.SetActive(false);
    // Writes nothing yet, since the parent is off. The first frame of c comes further down, once a
    // is on again.
    a.Child("c").SetActive(true);
    Step();
    EXPECT_EQ(TakeLog(), "a.off b.off");

    // Already off through its parent, b writes nothing here, and it stays off when a returns.
    a.Child<Probe>("b").SetEnabled(false);
    a.SetActive(true);
    Step();
    EXPECT_EQ(TakeLog(), "a.on c.on c.first a.update c.update a.late c.late");
}

TEST_F(SceneTest, AHookMayUndoTheChangeThatCalledIt) {
    Node& a = Make(kFamily);
    a.SetActive(false);
    TakeLog();
    a.Require<Probe>().whenEnabled = [&] { a.SetActive(false); };
    a.SetActive(true);
    Step();
    // Switched off while still being switched on, a passes nothing on to b and gets no update.
    EXPECT_EQ(TakeLog(), "a.on a.off");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
    const Handle<Node> a = Make(kFamily);
    const Handle<Probe> b = a->Child<Probe>("b");
    a->Child("b").Destroy();
    a->Destroy();
    EXPECT_TRUE(a && b);
    Step();
    // Destroyed by its own call, b goes before a but still takes part in this frame. There is no
    // "c.off" because c was never on.
    EXPECT_THAT(TakeLog(), testing::EndsWith("b.late b.off b.destroy a.off a.destroy c.destroy"));
    EXPECT_FALSE(a || b);
    EXPECT_THROW(b->node(), std::logic_error);
}

TEST_F(SceneTest, AChangeOfSceneKeepsOnlyWhatIsPersistent) {
    static PerScene<int> sceneCount;
    static PerEngine<int> runCount;
    folder.Write("Scenes/next.json", R"({"Probe": {}})");
    const Handle<Node> kept = engine.PersistentRoot().AddChild("kept"), lost = NewNode();
    *sceneCount = *runCount = 3;
    engine.LoadScene("next");
    Step();
    EXPECT_TRUE(kept && !lost);
    EXPECT_EQ(std::pair(*sceneCount, *runCount), std::pair(0, 3));
    // The step that brings in the new scene does not update it yet.
    EXPECT_EQ(TakeLog(), "next.create next.on next.first");
}

TEST_F(SceneTest, ReparentingKeepsEitherPlacement) {
    Node& frame = Make(R"({"position": [1, 2, 3], "rotation": 90, "scale": 2})");
    Node &local = Make(R"({"position": [1, 0]})"), &world = Make(R"({"position": [1, 0]})");
    local.SetParent(frame, Keep::Local);
    world.SetParent(frame, Keep::World);
    // Scaled by 2 and turned by 90 degrees, (1, 0) becomes (0, 2), and adding the frame's position
    // gives (1, 4, 3).
    EXPECT_LT(glm::distance(local.WorldPosition(), Vec3(1, 4, 3)), 1e-5f);
    EXPECT_LT(glm::distance(world.WorldPosition(), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_EQ(world.WorldRotation(), 0);
    // Half the size makes up for the frame's scale of 2.
    EXPECT_FLOAT_EQ(world.scale.x, 0.5f);
}

TEST_F(SceneTest, AnchorsFollowTheParentsRectangle) {
    Node& panel = Make(R"({"size": [200, 100], "children": [
        {"name": "corner", "anchor": "top-right", "position": [-10, -5]},
        {"name": "inset", "anchor": "fill", "size": [-20, -20]}]})");
    // The offset counts from the panel's top right corner: (100 - 10, 50 - 5).
    EXPECT_EQ(panel.Child("corner").WorldPosition(), Vec3(90, 45, 0));
    // With "fill" the size is added to the parent's: 200 - 20 = 180, so 90 to either side.
    EXPECT_EQ(panel.Child("inset").Bounds(), (Rect{{-90, -40}, {90, 40}}));
}

TEST_F(SceneTest, IncludesTakeParametersAndMergeChildrenByName) {
    folder.Write("part.json", R"({"params": {"n": 1, "word": "x"}, "rotation": 5, "Probe": {"number": "$n"},
        "children": [{"name": "kept_${word}"}, {"name": "changed", "rotation": 1, "Probe": {}}]})");
    // A child whose name the part already has is merged with it: "changed" keeps rotation 1, takes
    // scale 2 and loses its Probe through the null. A new name is added at the end.
    Node& node = Make(R"({"include": "part", "with": {"n": 7},
        "children": [{"name": "added"}, {"name": "changed", "scale": 2, "Probe": null}]})");
    EXPECT_EQ(node.Require<Probe>().number, 7);
    EXPECT_EQ(node.rotation, 5);
    ASSERT_EQ(node.ChildCount(), 3);
    EXPECT_EQ(node.ChildAt(0).name, "kept_x");
    EXPECT_EQ(std::pair(node.ChildAt(1).rotation, node.ChildAt(1).scale.x), std::pair(1.f, 2.f));
    EXPECT_FALSE(node.ChildAt(1).Get<Probe>());
}

TEST_F(SceneTest, FaultsInTemplatesNameTheirPlace) {
    folder.Write("loop.json", R"({"include": "loop"})");
    // Pairs a template with a piece of the message it must cause. The misspelt "nubmer" and "Prob"
    // are the faults under test and have to stay.
    const std::pair<const char*, const char*> faults[] = {
        {R"({"children": [{"name": "kid", "Probe": {"nubmer": 1}}]})", "kid.Probe.nubmer"},
        {R"({"Prob": {}})", "Prob: no component"},
        {R"({"tint": "red"})", "tint: expected a colour"},
        {R"({"Image": {"sprite": "absent"}})", "no sprite \"absent\""},
        {R"({"include": "loop"})", "includes itself"},
        {R"({"Toggle": {}})", "a child named \"mark\""},
    };
    for (const auto& [json, message] : faults) {
        const char* const source = json;
        EXPECT_THAT([&] { Make(source); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("template \""), HasSubstr(message))));
    }
}

TEST_F(SceneTest, CancellingEndsAllWorkBelowANodeAndNoOther) {
    // The action is taken by value, so the coroutine keeps its own copy. A reference to the
    // temporary passed in would dangle after the wait.
    const auto waitThen = [](Action call) -> Routine {
        co_await Seconds(0.1f);
        call();
    };
    Node &stage = NewNode(), &piece = stage.AddChild("piece"), &outside = NewNode();
    for (Node* node : {&piece, &outside}) {
        auto& host = node->Add<Component>();
        host.StartRoutine(waitThen(Note(node->name + ".routine")));
        host.Invoke(0.1f, Note(node->name + ".call"));
        tween::Scale(*node, 2, 0.2f).OnComplete(Note(node->name + ".tween"));
        Sequence(*node).AppendInterval(0.2f).AppendCallback(Note(node->name + ".sequence"));
    }
    // Marked as ambient, this tween outlives the cancelling although it belongs to piece.
    tween::Rotate(piece, 90, 0.3f).SetAmbient().OnComplete(Note("ambient"));
    // Lets the work get under way before it is cancelled.
    Step();
    stage.CancelWork();
    // Half a second, longer than the longest duration of 0.3 s, so whatever was not cancelled has
    // finished.
    Step(30);
    EXPECT_EQ(diary, "node.routine node.call node.tween node.sequence ambient");
}

}  // namespace
}  // namespace engine
