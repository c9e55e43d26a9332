#include "tests/screens/map/MapTest.h"
#include "tests/support/Layout.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using test::DrawsBefore;
using test::Extent;
using test::Overlap;

// The baker and the fox wave at the foot of the map. No button at the bottom of the screen, nor the column that the
// gear opens, may stand on them or touch them, on a narrow phone, a tall one or a tablet: not while the buttons pulse,
// nor when hot time puts its marker on the shop.
TEST_F(MapTest, TheBakerAndTheFoxStandClearOfEveryButton) {
    constexpr float kClearance = 12;  // Interface units between a character and a button, so that they do not touch.
    for (const glm::ivec2 size : {glm::ivec2(640, 1136), {1080, 2340}, {1536, 2048}}) {
        SCOPED_TRACE(size.x);
        engine().SetScreenSize(size);
        SkipToTimeOfDay(11h + 30min);
        EnterMap(0);
        if (!Shows("menu/fan")) Press("gear");
        const float unit = Extent(Ui("world_map")).Size().x / Ui("world_map").Bounds().Size().x;
        const auto around = [&](std::string_view figure) {
            const Rect extent = Extent(Ui(figure));
            return Rect{extent.min - kClearance * unit, extent.max + kClearance * unit};
        };
        for (int look = 0; look < 8; ++look) {
            Wait(look == 0 ? 1.f : 0.2f);
            const Rect baker = around("stage_list/baker/figure");
            const Rect fox = around("stage_list/fox/figure");
            EXPECT_FALSE(Overlap(Extent(Ui("stage_list/baker/figure")), Extent(Ui("stage_list/fox/figure"))));
            for (const std::string_view button : {"gear", "play", "shop", "shop/hot_time", "options", "music", "sound",
                                                  "game_center", "cart", "exit"}) {
                ASSERT_TRUE(Shows(button)) << button;
                EXPECT_FALSE(Overlap(baker, Extent(Ui(button)))) << "the baker under " << button << " at " << look;
                EXPECT_FALSE(Overlap(fox, Extent(Ui(button)))) << "the fox under " << button << " at " << look;
            }
        }
    }
}

// The balloon drifts across the screen over the landscape, but never over a stage button, which must stay readable and
// pressable wherever the list is scrolled.
TEST_F(MapTest, TheBalloonDriftsBehindTheStageButtons) {
    for (const glm::ivec2 size : {glm::ivec2(640, 1136), {1080, 2340}, {1536, 2048}}) {
        SCOPED_TRACE(size.x);
        engine().SetScreenSize(size);
        EnterMap(0);
        const Node& balloon = Ui("world_map/balloon");
        const Node& content = Ui("stage_list/content");
        int crossed = 0;
        for (int look = 0; look < 80; ++look) {
            Wait(0.5f);
            for (int i = 0; i < content.ChildCount(); ++i) {
                const Node& stage = content.ChildAt(i);
                if (stage.name != "stage_button" || !stage.IsActive() ||
                    !Overlap(Extent(balloon), Extent(stage.ChildAt(0))))
                    continue;
                ++crossed;
                EXPECT_TRUE(DrawsBefore(balloon, stage)) << "the balloon over stage button " << i << " at " << look;
            }
        }
        EXPECT_GT(crossed, 0) << "the balloon never came near a stage button";
    }
}

}  // namespace
}  // namespace game
