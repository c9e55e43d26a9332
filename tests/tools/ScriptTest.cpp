#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "core/stage/StageJson.h"
#include "tests/support/BadStageFields.h"
#include "tests/support/Files.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Kills.h"
#include "tools/playtest/Script.h"

namespace game {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Plays a script on a game of its own, with FOLDER standing for a folder of stage files; returns what it printed.
std::string RunLines(std::string script, const test::TempFolder& folder) {
    for (std::size_t at; (at = script.find("FOLDER")) != std::string::npos;)
        script.replace(at, 6, folder.Path().string());
    Driver driver;
    std::istringstream in(script);
    std::ostringstream out;
    RunScript(driver, in, out);
    return out.str();
}

/// A stage file whose goals, having none, are met before the first move.
std::string WithoutGoals(std::string_view sketch) {
    Stage stage = ParseSketch(sketch);
    stage.missionInfo.clear();
    return FormatStage(stage);
}

// A line that the game turns away, or that would come to nothing on the screen as it stands, ends the script with the
// line's number and the game's reason, instead of letting the lines after it play on somewhere else.
TEST(ScriptTest, ALineThatTheScreenCannotTakeIsAnErrorWithItsReason) {
    test::TempFolder folder;
    folder.Write("holes.txt", "# # #");
    folder.Write("no-moves.txt", "moves 0; R R : R");
    folder.Write("hole-first.txt", "# R R : R");
    folder.Write("no-goals.txt", WithoutGoals("R R : R"));
    struct Case {
        std::string script, line, reason;
    };
    const Case cases[] = {
        // The game ends these as lost before a move, and the back key would have left them for the map.
        {"stage-file FOLDER/holes.txt\nbot\nstate", "line 1", "no move can be made on its board"},
        {"stage-file FOLDER/no-moves.txt\nbot", "line 1", "it has no moves"},
        {"stage 9999\nbot", "line 1", "This level could not be loaded."},
        {"map 3\nbot", "line 2", "there is no stage on the screen"},
        {"stage-file FOLDER/no-goals.txt\nbot", "line 2", "no stage is in play"},
        {"sketch R R : R\nopen pause_window\nswap 0 0 1 0", "line 3", "the board is covered by pause_window"},
        {"sketch R R : R\nopen pause_window\ntap 0 0", "line 3", "the board is covered by pause_window"},
        {"map 3\ntap 4 4", "line 2", "there is no board on the screen"},
        {"stage-file FOLDER/hole-first.txt\nbooster hammer 0 0", "line 2", "the cell 0 0 did not take the booster"},
        {"boot\nwait -2", "line 2", "a time is a number of seconds from 0"},
        {"boot\nstrip FOLDER/strip.png 3 inf", "line 2", "a time is a number of seconds from 0"},
        {"map -1", "line 1", "a count cannot be negative"},
    };
    for (const Case& test : cases) {
        EXPECT_THAT([&] { RunLines(test.script, folder); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(test.line), HasSubstr(test.reason))))
            << test.script;
    }
}

TEST(ScriptTest, AStageFileThatWouldEndBeforeItsFirstMoveIsRefusedNamingTheField) {
    test::TempFolder folder;
    for (const test::BadStageField& bad : test::kBadStageFields) {
        Stage stage = ParseSketch("goal Red 3; R R : R; : : : :");
        bad.spoil(stage);
        folder.Write("bad.txt", FormatStage(stage));
        EXPECT_THAT([&] { RunLines("boot\nstage-file FOLDER/bad.txt", folder); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("line 2"), HasSubstr(bad.reason))));
    }
}

TEST(ScriptTest, AStageThatTheGameTakesIsPlayedToItsEnd) {
    test::TempFolder folder;
    folder.Write("sound.txt", "goal Red 3; R R : R; : : : :");
    folder.Write("cleared-at-once.txt", WithoutGoals("R R : R"));
    folder.Write("hole-first.txt", "# R R : R");
    for (const std::string_view file : {"sound.txt", "cleared-at-once.txt"}) {
        const std::string printed = RunLines(fmt::format("stage-file FOLDER/{}\nsettle\nstate short", file), folder);
        EXPECT_THAT(printed, AllOf(HasSubstr(R"("screen":"ThreeMatch")"), HasSubstr(R"("stage":1)"))) << file;
    }
    EXPECT_THAT(RunLines("stage-file FOLDER/sound.txt\nbot\nstate short", folder),
                AllOf(HasSubstr(R"("matchState":"GameClear")"), HasSubstr("game_result_window")));
    EXPECT_THAT(RunLines("stage-file FOLDER/hole-first.txt\nbooster hammer 1 0\nstate short", folder),
                HasSubstr(R"("boosters":[1,)"));
}

class StartStageTest : public GameTest {};

// Without a move to be made the game ends the stage at once; the driver leaves it as the game shows it, where the back
// key would have taken the player to the map.
TEST_F(StartStageTest, AStageLostBeforeItsFirstMoveStaysOnTheBoard) {
    StartStage(ParseSketch("# # #"));
    EXPECT_TRUE(IsOnBoardScreen());
    EXPECT_THAT(OpenWindowNames(), testing::Contains("game_over_window"));
    EXPECT_EQ(Bot(*this).PlayStage(), Bot::Outcome::NoMoveLeft);
}

TEST_F(StartStageTest, AStageThatTheGameCannotLoadIsRefusedWithTheGamesWords) {
    EXPECT_THAT([this] { StartStage(9999); },
                ThrowsMessage<std::runtime_error>(
                    AllOf(HasSubstr("stage 9999 did not start"), HasSubstr("This level could not be loaded."))));
}

// Half of its rounds buy coins from the store, which never answers without a network.
TEST(KillsTest, IsRefusedOfflineBeforeAGameStarts) {
    const test::TempFolder folder;
    EXPECT_THAT([&] { Kills({.dataDir = folder.Path(), .offline = true}, 1); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("--offline")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
}  // namespace game
