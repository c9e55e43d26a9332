/*
 * Checks how pooled nodes are handed out, taken back and cleared, and how long the two kinds of
 * singleton live. The tests define small templates as JSON files and step the engine by single
 * frames, since destruction, tweens and timed returns take effect as frames pass.
 */
#include "core/pool/ObjectPool.h"

#include "core/util/MonoSingleton.h"
#include "tests/engine/EngineTest.h"

namespace game {
namespace {

class ObjectPoolTest : public EngineTest {
protected:
    const Template* Define(const std::string& name, std::string_view json) {
        folder.Write(name + ".json", json);
        return &Template::Load(name);
    }

    ObjectPool& pool = NewNode().Add<ObjectPool>();
    Node& field = NewNode();
    const Template* plain = Define("plain", "{}");
};

TEST_F(ObjectPoolTest, HandsOutTheOldestInstanceWhoseOwnFlagIsOff) {
    Node &lost = pool.GetObject(plain, field), &first = pool.GetObject(plain, field),
         &second = pool.GetObject(plain, field);
    // Switching off the parent hides the three instances but leaves their own flags on. They still
    // count as in use, so the next request makes a fourth.
    field.SetActive(false);
    EXPECT_NE(&pool.GetObject(plain, field), &lost);

    lost.Destroy();
    Step();
    first.scale = Vec2(3);
    tween::Scale(first, 5, 1);
    pool.Restore(second);
    pool.Restore(first);
    // Returning a node twice must not queue it twice. The next two requests give first and then
    // second, by age, although second came back earlier.
    pool.Restore(first);
    EXPECT_EQ(&pool.GetObject(plain, field), &first);
    EXPECT_EQ(&pool.GetObject(plain, field), &second);
    Step();
    // The step would have moved a surviving tween, so a scale of 1 shows that reuse both reset the
    // node and ended its tween.
    EXPECT_EQ(first.scale, Vec2(1));
    EXPECT_EQ(pool.InstanceCount(), 3);
}

TEST_F(ObjectPoolTest, ADelayedReturnDoesNotTakeBackTheNextUse) {
    const Template* effects[] = {
        Define("timed", R"({"EffectRestore": {"RestoreTime": 0.5}})"),
        Define("animated", R"({"AnimatorRestore": {}, "Animator": {"start": "a", "clips": {"a": {"length": 0.5}}}})")};
    for (const Template* effect : effects) {
        const Handle<Node> firstUse = pool.GetObject(effect, field);
        Step(20);
        // The first use has run 20 of its 30 frames. A timer left over from it would end the
        // second use after 10 frames, but that use must last its own full 30.
        pool.Restore_All();
        const Handle<Node> secondUse = pool.GetObject(effect, field);
        Step(29);
        EXPECT_TRUE(firstUse == secondUse && firstUse.IsRecycled() && secondUse.Live());
        Step();
        EXPECT_FALSE(secondUse->IsActive());
    }
}

TEST_F(ObjectPoolTest, OnlyCriticalMemoryClearsAndOnlyWhatIsIdleAndNotKeptWarm) {
    const Template* warm = Define("warm", "{}");
    EXPECT_TRUE(pool.CreatePool(warm, 2) && pool.CreatePool(plain, 4));
    EXPECT_FALSE(pool.CreatePool(warm, 2) || pool.CreatePool(nullptr, 2));
    EXPECT_THROW(pool.GetObject(nullptr, field), std::invalid_argument);
    pool.KeepWarm(warm);
    pool.GetObject(plain, field);
    Step();
    engine.memoryUsageChanged.Raise(MemoryUsage::High);
    EXPECT_EQ(pool.InstanceCount(), 6);
    engine.memoryUsageChanged.Raise(MemoryUsage::Critical);
    // Of the 6 instances, the 2 kept warm and the 1 plain node in use remain, and the 3 idle plain
    // ones go.
    EXPECT_EQ(pool.InstanceCount(), 3);
}

struct OfScene final : Singleton<OfScene> {};
struct OfRun final : MonoSingleton<OfRun> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, EachLivesAsLongAsItShould) {
    folder.Write("Scenes/next.json", "{}");
    const Handle<OfScene> ofScene = NewNode().Add<OfScene>();
    const Handle<OfRun> ofRun = OfRun::Instance();
    EXPECT_EQ(OfScene::Instance(), ofScene);

    engine.LoadScene("next");
    Step();
    EXPECT_FALSE(ofScene);
    // The old instance went with its scene, so asking again creates a new one on a node named
    // after the type.
    EXPECT_EQ(OfScene::Instance()->node().name, "OfScene");
    EXPECT_EQ(OfRun::Instance(), ofRun);

    ofRun->node().Destroy();
    Step();
    // Unlike the scene's singleton, this one is not created again once its node has been
    // destroyed.
    EXPECT_EQ(OfRun::Instance(), nullptr);
}

}  // namespace
}  // namespace game
