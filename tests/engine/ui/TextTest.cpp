/*
 * Checks when a label lays itself out again, how it measures its text and how it finds links.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Environment.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

class TextTest : public testing::Test {
protected:
    Resources resources{test::SourceFolder() / "Assets"};
    Preferences preferences;
    ScriptedEnvironment environment;
    // Members are built in the order declared, so the three that the engine is given must stand
    // above it.
    Engine engine{{resources, preferences, environment}};
    Node& node = engine.SceneRoot().AddChild("label");
    Text& text = node.Add<Text>();
};

TEST_F(TextTest, KeepsItsLayoutUntilSomethingChanges) {
    text.SetText("Sweet!");
    const std::vector<Action> changes{
        [&] { text.SetText("Tasty!"); }, [&] { text.SetFontSize(50); },
        [&] { node.size = {300, 60}; },  [&] { text.SetFont("New_Font/Korean-Regular"); },
        [&] { text.SetBestFit(false); },
    };
    for (const Action& change : changes) {
        // The lift serves as a mark on the stored layout: a rebuild resets it to 0, and a kept
        // layout still shows 5. Repeating the same change must therefore leave the mark in place.
        text.Layout().Glyphs()[0].lift = 5;
        change();
        EXPECT_TRUE(text.HasChanged());
        EXPECT_EQ(std::exchange(text.Layout().Glyphs()[0].lift, 5), 0);
        change();
        EXPECT_EQ(text.Layout().Glyphs()[0].lift, 5);
    }
}

TEST_F(TextTest, AFontThatCannotBeLoadedChangesNothing) {
    EXPECT_FALSE(text.SetFont("New_Font/Absent"));
    EXPECT_EQ(text.FontPath(), "New_Font/Default-Regular");
}

TEST_F(TextTest, PreferredSizeFollowsTheWidthAndIgnoresTheHeight) {
    text.SetText("three short words");
    const Vec2 oneLine = text.PreferredSize();
    // Too narrow for one line and too low for several: PreferredSize grows past the height of 10,
    // while Layout shrinks the font to fit.
    node.size = {oneLine.x * 0.8f, 10};
    EXPECT_GT(text.PreferredSize().y, 2 * oneLine.y);
    EXPECT_LT(text.Layout().Size(), text.FontSize());
}

TEST_F(TextTest, LinksAreFoundInWorldSpace) {
    text.SetText("<link=terms>Terms</link>");
    node.position = {5, 5, 0};
    node.scale = Vec2(0.01f);
    // At a scale of 0.01, 0.1 world units from the node's position are 10 units in the label's own
    // space.
    EXPECT_EQ(text.LinkAt({5.1f, 5}), "terms");
    EXPECT_EQ(text.LinkAt({0, 0}), "");
}

}  // namespace
}  // namespace engine
