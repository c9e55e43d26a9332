/*
 * Runs whole scenes made from templates: one is drawn into six pixels and read as colour letters,
 * the other is stepped to follow its particles.
 */
#include "engine/backend/Offscreen.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Silhouette.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

using ScenePictureTest = EngineTest;

TEST_F(ScenePictureTest, DrawsByOrderThenDepthUnderMasksAndTheInterfaceLast) {
    // Six cells of one world unit each, from x = -2.5 to 2.5.
    engine.SetScreenSize({6, 1});
    folder.Write("patch.json", R"({"params": {"color": ""}, "size": 1, "Image": {"solid": true, "color": "$color"}})");
    // Red at depth 0 covers blue at -5, because order -1 draws blue first. In the two middle cells
    // the mask at -0.5 hides red, so blue shows in the left one and green at -1 in the right one.
    const Node& scene = Make(R"({"Camera": {"size": 0.5}, "children": [
        {"Camera": {"layer": "Interface", "size": 0.5}},
        {"Canvas": {}, "children": [{"include": "patch", "with": {"color": "#ffffff"}, "size": 96, "position": [240, 0, 9]}]},
        {"include": "patch", "with": {"color": "#00ff00"}, "position": [-2.5, 0, -1], "name": "near"},
        {"include": "patch", "with": {"color": "#ff0000"}, "size": [6, 1]},
        {"include": "patch", "with": {"color": "#0000ff"}, "size": [6, 1], "position": [0, 0, -5], "Image": {"order": -1}},
        {"Mask": {}, "size": [2, 1], "position": [0, 0, -0.5]},
        {"include": "patch", "with": {"color": "#00ff00"}, "position": [0.5, 0, -1]},
        {"name": "copy", "position": [1.5, 0, -1], "Silhouette": {"color": "#ffff00"}}]})");
    scene.Child<Silhouette>("copy").source = scene.Child("near");

    DrawList list;
    engine.Draw(list);
    const Bitmap picture = Offscreen().Render(list, 6, 1);
    std::string letters;
    for (int x = 0; x < 6; ++x) {
        const std::uint8_t* pixel = picture.At(x, 0);
        letters += ".RGYBMCW"[pixel[0] / 128 + pixel[1] / 128 * 2 + pixel[2] / 128 * 4];
    }
    // White holds the last cell although its canvas stands before the patches and its depth is 9.
    EXPECT_EQ(letters, "GRBGYW");
}

TEST_F(ScenePictureTest, ParticlesAreBornMoveAndDieWithoutTouchingTheRules) {
    const auto& system = Make(R"({"ParticleSystem": {"playOnEnable": true, "burst": 3, "rate": 60, "duration": 0.1,
        "lifetime": 0.5, "speed": 6, "direction": 0, "sizeOverLife": [[0, 1], [1, 0]]}})")
                             .Require<ParticleSystem>();
    Step(16);
    // Three come from the burst and six from 0.1 s at 60 a second.
    ASSERT_EQ(system.Particles().size(), 9U);
    // The first particle has moved for 15 steps, or 0.25 s: 6 * 0.25 = 1.5. That is half its life,
    // so its size is 0.5.
    EXPECT_NEAR(system.Particles()[0].position.x, 1.5f, 1e-4);
    EXPECT_NEAR(system.Particles()[0].size, 0.5f, 1e-4);
    Step(30);
    EXPECT_TRUE(system.Particles().empty());
    // Had the particles drawn from the generator of the rules, its next number would no longer be
    // the first one of seed 1.
    EXPECT_EQ(Random::Rules().Next(), Random(1).Next());
}

}  // namespace
}  // namespace engine
