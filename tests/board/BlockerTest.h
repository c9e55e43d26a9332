#pragma once

#include <sstream>

#include "tests/support/GameTest.h"

namespace game {

/// A few cells at the top left of a board into which nothing is fed, with ways to disturb them and to leave them alone.
class BlockerTest : public GameTest {
protected:
    using GameTest::GameTest;

    /// `rows` are at most six cells wide. The far corner keeps a move in hand, so that the board is never shuffled.
    void Arrange(const std::string& rows, const std::string& settings = "") {
        std::istringstream given(rows);
        std::string sketch;
        for (int y = 0; y < MatchDefine::MaxY - 1; ++y) {
            std::string row;
            std::getline(given, row, ';');
            sketch += row + " # #;";  // The spaces keep a row of one word from being read letter by letter.
        }
        Play(sketch + "# # # # # # lineX # _; spawn default -; " + settings);
    }

    /// Spends a move that touches none of the arranged cells.
    void MoveElsewhere() {
        const int before = MovesLeft();
        Cell(8, 8).GenItem(ItemType::Line_Y, ColorType::RED);
        Step(10);
        Tap(8, 8);
        WaitUntil([&] { return MovesLeft() < before; }, "the move", 2);
        Settle();
    }

    /// As a blast would, for no move.
    static void BeginHit(int x, int y) {
        Cell(x, y).Brust(false, 0, true, false);
        Match().SetStep(StepType::Matching);
    }
    void Hit(int x, int y) {
        BeginHit(x, y);
        Settle();
    }

    /// The pieces of a row, from its left end.
    static std::string Row(int y, int width) {
        std::string row = Piece(0, y);
        for (int x = 1; x < width; ++x) row += " " + Piece(x, y);
        return row;
    }

    /// 0 when the cell has no such panel.
    static int Points(int x, int y, PanelType type) {
        const Panel* panel = Cell(x, y).GetPanel(type);
        return panel ? panel->Defence : 0;
    }

    template <class Kind>
    static Kind& PieceAs(int x, int y) {
        if (auto* piece = dynamic_cast<Kind*>(Cell(x, y).m_item)) return *piece;
        throw std::runtime_error("the cell holds " + Piece(x, y));
    }

    /// Pieces that are in play although no cell holds them, or that are not where their cell is.
    static int StrayPieces() {
        return static_cast<int>(std::ranges::count_if(Match().m_gameField->GetAllInChildren<Item>(), [](Item* piece) {
            const Vec3 offset = piece->node().WorldPosition() - piece->m_Board->GetBoardPos();
            return piece->m_Board->m_item != piece || glm::length(offset) > 0.001f;
        }));
    }
};

}  // namespace game
