/*
 * Checks that the play counts of a stage stop at the largest int instead of overflowing. Each case
 * stores a record whose four counts are equal, plays one short stage to a win or a loss, and loads
 * the record again. The record is planted after the boot and before the stage is laid, so that the
 * play starts from it.
 */
#include <fmt/core.h>

#include <limits>

#include "core/save/SecurityPlayerPrefs.h"
#include "tests/board/BoardTest.h"

namespace game {
namespace {

constexpr int kHighest = std::numeric_limits<int>::max();

class StageRecordTest : public BoardTest {
protected:
    /// Stage 1's record as a tampered save or cloud copy may hold it, with each count at `count`, read afresh.
    static void StoreCounts(int count) {
        // The doubled braces are literal ones for fmt, and {0} puts the same argument into all
        // four counts.
        SecurityPlayerPrefs::SetString(
            "SSD_1", fmt::format(R"({{"m_stageIdx":1,"m_failCnt":{0},"m_totalPlayCnt":{0},"m_totalClearCnt":{0},)"
                                 R"("m_totalFailCnt":{0}}})",
                                 count));
        Saved().stageSaveDatas.erase(1);
    }
};

TEST_F(StageRecordTest, CountsAtTheLargestIntStayThere) {
    struct Case {
        int stored;
        bool cleared;
        std::array<int, 4> counts;  ///< Fails in a row, plays, clears, fails.
    };
    // With kHighest - 1 stored, a win raises plays and clears to kHighest, leaves the fails alone
    // and resets the fails in a row to 0.
    for (const Case& play : {Case{kHighest, true, {0, kHighest, kHighest, kHighest}},
                             {kHighest, false, {kHighest, kHighest, kHighest, kHighest}},
                             {kHighest - 1, true, {0, kHighest, kHighest, kHighest - 1}},
                             {kHighest - 1, false, {kHighest, kHighest, kHighest - 1, kHighest}}}) {
        SCOPED_TRACE(fmt::format("{} {}", play.stored, play.cleared ? "cleared" : "failed"));
        Boot();
        StoreCounts(play.stored);
        // The only move clears three reds, which meets a goal of 3 and falls short of 9.
        Lay(fmt::format("moves 1; spawn default -; RRBR; goal Red {}", play.cleared ? 3 : 9));
        Move(3, 0, 2, 0);
        if (!play.cleared) {
            ASSERT_THAT(OpenWindowNames(), testing::ElementsAre("game_continue_window"));
            Back();  // Declined: the game is over.
            Settle();
        }
        ASSERT_THAT(OpenWindowNames(), testing::ElementsAre(play.cleared ? "game_result_window" : "game_over_window"));

        const StageSaveData stored = *GameData::SSD_Load(1);
        EXPECT_THAT(
            (std::array{stored.m_failCnt, stored.m_totalPlayCnt, stored.m_totalClearCnt, stored.m_totalFailCnt}),
            testing::ElementsAreArray(play.counts));
    }
}

}  // namespace
}  // namespace game
