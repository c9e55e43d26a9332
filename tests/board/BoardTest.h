#pragma once

#include "board/ItemManager.h"
#include "tests/support/GameTest.h"

namespace game {

/// A game for trying out single cells. Its boards may be of any shape, since they are never shuffled.
class BoardTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// Plays the sketch with an island in the bottom right corner on which a move is always left.
    void Lay(std::string_view sketch) {
        const Stage island = ParseSketch("#;#;#;#;#;#;#;#; #####RRBR");
        Stage stage = ParseSketch(sketch);
        for (int index = MatchDefine::CellCount - 4; index < MatchDefine::CellCount; ++index) {
            stage.panels[index] = island.panels[index];
            stage.items[index] = island.items[index];
            stage.colors[index] = island.colors[index];
        }
        StartStage(stage);
        TakeSounds();
    }

    static void Hit(int x, int y) { Cell(x, y).Brust(false, 0, false, false); }

    /// A hit, and all that follows from it.
    void Burst(int x, int y) {
        Hit(x, y);
        Wait(Item::kDestoryTime);
        Settle();
    }

    static void Feed(std::vector<ColorType> colors) { Refill(colors); }

    /// The pieces of the top left corner, as in "RG/B_".
    static std::string Corner(int columns, int rows) {
        std::string text;
        for (int y = 0; y < rows; ++y) {
            if (y > 0) text += '/';
            for (int x = 0; x < columns; ++x) text += Piece(x, y);
        }
        return text;
    }

    /// Each cell as its column and row, as in "00 10".
    static std::string Places(const BoardList& cells) {
        std::string text;
        for (const Board* cell : cells)
            text += (text.empty() ? "" : " ") + std::to_string(cell->X) + std::to_string(cell->Y);
        return text;
    }

    /// Hints may be pulsing after a long wait; they are put away first.
    static void ExpectPiecesAtRest() {
        Match().HintInit();
        for (const Board* cell : Match().m_ListBoard) {
            EXPECT_TRUE(cell->IsSettled()) << cell->Index();
            if (!cell->m_item) continue;
            EXPECT_EQ(cell->m_item->m_Board, cell);
            EXPECT_LT(glm::distance(cell->m_item->node().WorldPosition(), cell->GetBoardPos()), 1e-4) << cell->Index();
            EXPECT_EQ(cell->m_item->node().scale, Vec2(1)) << cell->Index();
        }
    }
};

}  // namespace game
