/*
 * Moves the pointer by hand, steps the engine and reads from a diary what the nodes heard. Drag
 * puts the press and the move into one frame and the release into the next. The grid's test
 * spreads its movement over many frames instead, so that the list is flung when released.
 */
#include "engine/input/Input.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/EngineTest.h"

namespace engine {
namespace {

class Ear final : public Component, public PointerListener {
public:
    explicit Ear(std::string& diary) : m_diary(diary) {}

    // The diary gets > for enter, v for down and ^ for up, each followed by the node's name.
    void OnPointerEnter(const PointerEvent&) override { m_diary += ">" + node().name; }
    void OnPointerDown(const PointerEvent&) override { m_diary += "v" + node().name; }
    void OnPointerUp(const PointerEvent&) override { m_diary += "^" + node().name; }

private:
    std::string& m_diary;
};

class InputTest : public EngineTest {
protected:
    InputTest() { Make(R"({"Camera": {}, "children": [{"Camera": {"layer": "Interface"}}]})"); }

    /// Between points measured from the centre of the screen, which here has one pixel to the interface unit.
    void Drag(Vec2 from, Vec2 to) {
        input.PlacePointer(from + Vec2(320, 568));
        input.SetKey(Key::MouseLeft, true);
        input.MovePointer(to + Vec2(320, 568));
        Step();
        input.SetKey(Key::MouseLeft, false);
        Step();
    }

    Input& input = engine.input();
};

TEST_F(InputTest, AFastDragEntersEveryFrontMostColliderAndReleasesWhatWasPressed) {
    const Node& row = Make(R"({"children": [
        {"name": "a", "Collider": {"size": 1}},
        {"name": "b", "position": [1, 0, -1], "Collider": {"size": 1}},
        {"name": "x", "position": [1, 0, 0], "Collider": {"size": 1}},
        {"name": "c", "position": [2, 0], "Collider": {"size": 1}}]})");
    for (Node* cell : row.Children()) cell->Add<Ear>(diary);
    // The 200 pixels are about two world units, so a single frame sweeps from a over b to c.
    // Behind b, x hears nothing. The release goes to a, which was pressed, though the pointer is
    // over c by then.
    Drag({0, 0}, {200, 0});
    EXPECT_EQ(diary, ">ava>b>c^a");
    EXPECT_FALSE(input.IsPointerOverInterface());
}

TEST_F(InputTest, AButtonIsClickedOnlyWhenUncoveredAndReleasedOverItself) {
    const Node& canvas = Make(R"({"Canvas": {}, "children": [
        {"name": "button", "size": 100, "Button": {}}, {"name": "cover", "anchor": "fill", "Collider": {}}]})");
    canvas.Child<Button>("button").clicked.Subscribe(engine.Root(), Note("click"));
    Drag({0, 0}, {0, 0});
    EXPECT_TRUE(input.IsPointerOverInterface());
    // Index 0 puts the cover behind the button. The button reaches 50 from the centre, so the
    // release at 80 misses it and the one at 40 does not.
    canvas.Child("cover").SetSiblingIndex(0);
    Drag({0, 0}, {80, 0});
    EXPECT_EQ(diary, "");
    Drag({0, 0}, {40, 0});
    EXPECT_EQ(diary, "click");
}

TEST_F(InputTest, AFlungGridGlidesRecyclesItsItemsAndClicksNone) {
    folder.Write("item.json", R"({"size": 100, "Button": {}})");
    const Node& canvas = Make(R"({"Canvas": {}, "children": [{"name": "list", "size": [100, 400], "ScrollView": {},
        "RecyclingGrid": {"item": "item", "cell": 100}, "children": [{"name": "content"}]}]})");
    auto& grid = canvas.Child<RecyclingGrid>("list");
    const auto& view = canvas.Child<ScrollView>("list");
    grid.Build(300, [this](RecyclingGrid& from, int, int, int) {
        Node& item = from.TakeItem();
        item.Require<Button>().clicked.Subscribe(item, Note("click"));
        return &item;
    });

    input.PlacePointer({320, 400});
    input.SetKey(Key::MouseLeft, true);
    for (int y = 420; y <= 600; y += 20) {
        input.MovePointer(Vec2(320, y));
        Step();
    }
    input.SetKey(Key::MouseLeft, false);
    // The pointer went 200 in ten moves of 20, but the list follows 20 behind.
    EXPECT_NEAR(view.Offset(), 180, 1);
    Step(200);
    EXPECT_GT(view.Offset(), 400);

    grid.MoveTo(299);
    // The last cell ends at the list's lower edge, -200, which puts its centre at -150. The factor
    // turns world units into pixels.
    EXPECT_NEAR(grid.Shown(299)->WorldPosition().y * 1136 / 11.8f, -150, 0.1);
    EXPECT_FALSE(grid.Shown(0));
    EXPECT_LE(view.Content().ChildCount(), 7);
    // Lies above the list's upper edge at 200, where an item outside the visible part must not be
    // clicked.
    Drag({0, 250}, {0, 250});
    EXPECT_EQ(diary, "");
}

}  // namespace
}  // namespace engine
