#include <fmt/format.h>

#include "core/PlayerAssetManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

/// What a page of a shipped stage should leave on the board once its move is made: the piece at a cell, in the
/// notation of a sketch. An empty `piece` only asks that the move be taken.
struct Outcome {
    int page;
    glm::ivec2 cell{0};
    std::string piece;
};

struct Lesson {
    int stage;
    std::vector<Outcome> outcomes;
    CashItem booster = CashItem::None;  ///< Tried once the pages are done, where the page pointed.
};

const Lesson kLessons[] = {
    // The first blockers: wafer, bread, ice, and the blocks that nothing breaks, before the boosters for them.
    {4, {}},
    {5, {}},
    {7, {{0}, {1}}, CashItem::Hammer},
    {9, {{0}, {1}}, CashItem::Bomb},
    {11, {{0, {6, 7}, "lineY"}, {1, {8, 6}, "lineX"}, {2}}},
    {12, {}, CashItem::Lightning},
    {13, {{0, {4, 6}, "butterfly"}, {1}}},
    {14, {{0, {4, 5}, "bomb"}, {1}}},
    {15, {{0, {4, 5}, "cross"}, {1}}},
    {16, {{0, {4, 7}, "rainbow"}, {1}}},
    {17, {{0}}},
    {18, {{0}}},
    {19, {{0}}},
    {20, {{0}}},
    {21, {{0}}},
    // Each of these brings in one new thing, which its page points at.
    {26, {}},
    {31, {}},
    {36, {}},
    {41, {}},
    {46, {}},
    {51, {}},
    {56, {}},
    {61, {}},
    {66, {}},
    {71, {}},
    {76, {}},
    {81, {}},
    {86, {}},
    {91, {}},
    {96, {}},
    {101, {}},
    {111, {}},
    {121, {}},
    {131, {}},
    {141, {}},
    {151, {}},
    {161, {}},
    {171, {}},
    {181, {}},
    {191, {}},
    {201, {}},
};

class StageTutorialsTest : public GameTest, public testing::WithParamInterface<std::uint64_t> {
protected:
    StageTutorialsTest() : GameTest({.seed = GetParam()}) {}

    static TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

    static std::vector<glm::ivec2> TouchCells(const TutorialInfo& page) {
        std::vector<glm::ivec2> cells;
        for (const BoardInfo& info : page.List_MaskBoard) {
            if (info.touch) cells.emplace_back(info.coordinate);
        }
        return cells;
    }

    static std::string Board() {
        std::string rows;
        for (int y = 0; y < MatchDefine::MaxY; ++y) {
            for (int x = 0; x < MatchDefine::MaxX; ++x)
                rows += fmt::format("{:>10}", Match().GetBoard(x, y) ? Piece(x, y) : "#");
            rows += '\n';
        }
        return rows;
    }

    /// Whether the stage put nothing on the cell but a floor and a plain piece.
    static bool IsPlain(glm::ivec2 cell) {
        const Stage& stage = *Match().m_CSD;
        const int index = cell.x + MatchDefine::MaxX * cell.y;
        return stage.items[index] == ItemType::Normal &&
               std::ranges::all_of(stage.panels[index].listinfo,
                                   [](const PanelData& layer) { return layer.paneltype == PanelType::Default_Full; });
    }

    /// Makes the move that the page asks for, the way a player would, and waits for the next page.
    void Follow(const TutorialInfo& page) {
        const std::vector<glm::ivec2> touches = TouchCells(page);
        const int moves = MovesLeft();
        if (touches.size() >= 2) {
            Swap(touches[0].x, touches[0].y, touches[1].x, touches[1].y);
        } else if (touches.size() == 1) {
            Tap(touches[0].x, touches[0].y);
        } else {
            Press("tutorial_next");
        }
        Settle();
        Wait(1);
        EXPECT_EQ(MovesLeft(), moves - (touches.empty() ? 0 : 1)) << "the marked move was refused";
    }
};

TEST_P(StageTutorialsTest, EveryTutorialPlaysThroughWithTheMovesItMarks) {
    for (const Lesson& lesson : kLessons) {
        SCOPED_TRACE(fmt::format("stage {}", lesson.stage));
        StartStage(lesson.stage, true);
        ASSERT_TRUE(Tutorial().isTutorial);
        const auto pages = std::ranges::count(Tutorial().List_TutoInfo, lesson.stage, &TutorialInfo::m_Stage);
        EXPECT_EQ(pages, std::ssize(lesson.outcomes) + (lesson.outcomes.empty() ? 1 : 0));

        glm::ivec2 pointedAt{4, 4};
        for (int page = 0; page < pages; ++page) {
            ASSERT_TRUE(Tutorial().isTutorial) << "the run ended before page " << page;
            const TutorialInfo& shown = *Tutorial().CurrentInfo;
            ASSERT_EQ(shown.m_Page, page);
            EXPECT_GE(shown.m_TextTableIndex, 600);
            if (!shown.List_MaskBoard.empty()) pointedAt = shown.List_MaskBoard.front().coordinate;
            if (TouchCells(shown).empty()) {
                for (const BoardInfo& info : shown.List_MaskBoard)
                    EXPECT_FALSE(IsPlain(info.coordinate)) << "page " << page << " points at a plain cell";
            }
            Follow(shown);
            for (const Outcome& outcome : lesson.outcomes) {
                if (outcome.page != page || outcome.piece.empty()) continue;
                EXPECT_EQ(Piece(outcome.cell.x, outcome.cell.y), outcome.piece) << "after page " << page << '\n'
                                                                                << Board();
            }
        }
        EXPECT_FALSE(Tutorial().isTutorial);
        EXPECT_THAT(PressableButtons(), testing::Contains("Pause"));

        if (lesson.booster != CashItem::None) {
            const int slot = static_cast<int>(lesson.booster);
            const int stock = PlayerAssetManager::Instance()->GetItemCount(slot);
            UseBooster(lesson.booster, pointedAt.x, pointedAt.y);
            Settle();
            EXPECT_EQ(PlayerAssetManager::Instance()->GetItemCount(slot), stock - 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, StageTutorialsTest, testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

}  // namespace
}  // namespace game
