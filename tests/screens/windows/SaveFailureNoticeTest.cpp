#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "core/tables/TableDataManager.h"
#include "tests/screens/map/MapTest.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/FileSizeLimit.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveFailureNoticeTest : public MapTest {
protected:
    static std::string Text(int number) { return TableDataManager::Instance()->GetLocalizeText(number); }

    /// Clears stage 1 on a board of one move, which stores the game.
    void ClearAStage() {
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
        int reason;
    } kCases[] = {
        {"the data folder is a file", [&] { fs::remove_all(folder.Path()), std::ofstream(folder.Path()) << "a file"; },
         663},
        {"the data folder cannot be written", [&] { chmod(folder.Path().c_str(), 0500); }, 662},
    };
    for (const auto& [situation, block, reason] : kCases) {
        // Permissions do not hold back the superuser.
        if (reason == 662 && geteuid() == 0) continue;
        Restart(true);
        EnterMap(0);
        block();
        ClearAStage();
        EXPECT_EQ(Words("notice_window/message"), Text(660) + "\n" + Text(reason)) << situation;
        fs::remove(folder.Path());
        fs::create_directory(folder.Path());
        chmod(folder.Path().c_str(), 0700);
    }
}

TEST_F(SaveFailureNoticeTest, AFailureDuringStartUpIsToldWhenTheFirstScreenIsUp) {
    const test::FileSizeLimit full(0);
    Boot();  // A first play: it goes on to stage 1 and its briefing, which must not close the notice.
    Wait(2);
    ASSERT_THAT(OpenWindowNames(), testing::Not(IsEmpty()));
    EXPECT_EQ(OpenWindowNames().back(), "notice_window");
    EXPECT_EQ(Words("notice_window/message"), Text(660) + "\n" + Text(661));
}

}  // namespace
}  // namespace game
