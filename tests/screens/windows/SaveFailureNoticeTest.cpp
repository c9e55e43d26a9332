/*
 * Makes storing the game fail in different ways and checks the notice the player then sees. A file
 * size limit plays the full disk, while a data folder that is a file or lacks write permission
 * gives the other reasons. The message is text 660, a line break and a text for the reason: 661,
 * 662 or 663. The notice comes once a run, so a test that wants it again has to restart first.
 */
#include <sys/stat.h>

#include <fstream>

#include "core/tables/TableDataManager.h"
#include "tests/screens/map/MapTest.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Unprivileged.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveFailureNoticeTest : public MapTest {
protected:
    static std::string Text(int number) { return TableDataManager::Instance()->GetLocalizeText(number); }

    /// Clears stage 1 on a board of one move, which stores the game.
    void ClearAStage() {
        // The one allowed move swaps columns 3 and 2, turning RRBR into RRRB, and the three reds
        // in a row meet the goal.
        Play("moves 1; goal Red 3; RRBR");
        Move(3, 0, 2, 0);
        Wait(0.5f);
    }

    test::CapturedLog log;
};

TEST_F(SaveFailureNoticeTest, AFullDiskIsToldOnceAndThePlayThatFollowsIsSavedOnceThereIsRoom) {
    EnterMap(0);
    {
        const test::FileSizeLimit full(100);
        ClearAStage();
        EXPECT_THAT(OpenWindowNames(), ElementsAre("game_result_window", "notice_window"));
        EXPECT_EQ(Words("notice_window/message"), Text(660) + "\n" + Text(661));
        Press("notice_window/ok");
        ClearAStage();
        EXPECT_THAT(OpenWindowNames(), ElementsAre("game_result_window")) << "once a run is enough";
    }
    // The limit ended with the block above, so this clear can be stored. The count of 3 read back
    // after the restart shows that the two clears whose saving failed were kept in memory and
    // written along with this one.
    ClearAStage();
    Restart(true);
    EXPECT_EQ(GameData::SSD_Load(1)->m_totalClearCnt, 3);
    EXPECT_EQ(GameData::LoadData()->gameInfo.currentStage, 2);
}

TEST_F(SaveFailureNoticeTest, TheNoticeSaysWhySavingFails) {
    namespace fs = std::filesystem;
    const struct {
        const char* situation;
        std::function<void()> block;
        bool byModes;  // Played as an unprivileged user: the superuser writes whatever the modes say.
        int reason;
    } kCases[] = {
        {"the data folder is a file", [&] { fs::remove_all(folder.Path()), std::ofstream(folder.Path()) << "a file"; },
         false, 663},
        {"the data folder cannot be written", [&] { chmod(folder.Path().c_str(), 0500); }, true, 662},
    };
    std::string notTried;
    for (const auto& [situation, block, byModes, reason] : kCases) {
        // Without a new run the second case would show no notice, as the first has already used it
        // up.
        Restart(true);
        EnterMap(0);
        block();
        {
            std::optional<test::ActingUnprivileged> acting;
            if (byModes) acting.emplace(folder.Path());
            if (acting && !acting->WhyNot().empty()) {
                notTried += std::string("\n") + situation + ": " + acting->WhyNot();
            } else {
                ClearAStage();
                EXPECT_EQ(Words("notice_window/message"), Text(660) + "\n" + Text(reason)) << situation;
            }
        }
        // An empty data folder again, whatever was made of it.
        chmod(folder.Path().c_str(), 0700);
        // This removes a plain file as well as a folder, which the first case needs. The mode is
        // restored beforehand because entries cannot be deleted from a folder without write
        // permission.
        fs::remove_all(folder.Path());
        fs::create_directory(folder.Path());
    }
    // Skipping waits until after the loop, so the cases that can run are still checked.
    if (!notTried.empty()) GTEST_SKIP() << "not tried as an unprivileged user:" << notTried;
}

TEST_F(SaveFailureNoticeTest, AFailureDuringStartUpIsToldWhenTheFirstScreenIsUp) {
    // With a limit of 0 no file can grow, so the first save of the start already fails.
    const test::FileSizeLimit full(0);
    Boot();  // A first play: it goes on to stage 1 and its briefing, which must not close the notice.
    Wait(2);
    ASSERT_THAT(OpenWindowNames(), testing::Not(IsEmpty()));
    EXPECT_EQ(OpenWindowNames().back(), "notice_window");
    EXPECT_EQ(Words("notice_window/message"), Text(660) + "\n" + Text(661));
}

}  // namespace
}  // namespace game
