/*
 * Parses 400 random sketches, all drawn from one seeded generator, and gathers what the stages
 * hold. Only the union over all the boards is checked against the enums, so a single board may
 * lack any kind.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/stage/ConveyerBeltInfo.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "tools/playtest/RandomSketch.h"
#include "tools/playtest/Sketch.h"

namespace game {
namespace {

bool Turns(const PanelData& layer) {
    const std::optional<ConveyerBeltInfo> belt = ConveyerBeltInfo::FromJson(layer.addData);
    // An odd difference means a corner: sides numbered 0 and 2 lie opposite, 0 and 1 or 0 and 3
    // adjoin, which relies on the directions being numbered around the cell. The remainder of a
    // negative difference is -1, hence the test against 0 and not 1.
    return belt && (static_cast<int>(belt->Dir_In) - static_cast<int>(belt->Dir_Out)) % 2 != 0;
}

// The soak finds only what its boards hold: every kind of piece and panel, belts that turn corners, warps, and
// gravity of other kinds.
TEST(RandomSketchTest, BoardsBetweenThemHoldEveryKindOfPieceAndPanel) {
    engine::Random random(3);
    std::set<ItemType> pieces;
    std::set<PanelType> panels;
    int turns = 0, otherGravity = 0;
    for (int board = 0; board < 400; ++board) {
        const std::string sketch = RandomSketch(random);
        SCOPED_TRACE(sketch);
        const Stage stage = ParseSketch(sketch);
        // Adds at most one for each board, when some entry is anything but the single direction U.
        otherGravity += std::ranges::any_of(
            stage.DropDirs, [](const std::vector<DROP_DIR>& sides) { return sides != std::vector{DROP_DIR::U}; });
        for (int index = 0; index < MatchDefine::CellCount; ++index) {
            pieces.insert(stage.items[index]);
            for (const PanelData& layer : stage.panels[index].listinfo) {
                panels.insert(layer.paneltype);
                turns += layer.paneltype == PanelType::ConveyerBelt && Turns(layer);
            }
        }
    }
    for (const ItemType kind : engine::EnumValues<ItemType>()) {
        if (kind == ItemType::None || kind == ItemType::CondItem_Last) continue;
        EXPECT_TRUE(pieces.contains(kind)) << engine::EnumName(kind);
    }
    for (const PanelType kind : engine::EnumValues<PanelType>()) {
        EXPECT_TRUE(panels.contains(kind)) << engine::EnumName(kind);
    }
    EXPECT_GT(turns, 0);
    EXPECT_GT(otherGravity, 0);
}

}  // namespace
}  // namespace game
