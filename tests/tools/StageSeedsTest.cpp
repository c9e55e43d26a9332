/*
 * Checks how winning seeds are recorded, read and replayed, how stage files are tuned, and what
 * the difficulty curve prints. The seed and tuning tests share a fixture with a temporary folder,
 * where copies of shipped stages lie under A and the seed book lies beside them, so nothing is
 * written to the shipped files. A test ships its stages first, then records or writes seeds, then
 * looks at the verdict and the printed lines.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>

#include "core/stage/StageJson.h"
#include "engine/storage/Json.h"

#include "engine/resources/Files.h"
#include "tests/support/Files.h"
#include "tools/playtest/DifficultyCurve.h"
#include "tools/playtest/StageWorkshop.h"
#include "tools/playtest/Trial.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

class StageSeedsTest : public ::testing::Test {
protected:
    /// A stage folder holding copies of these shipped stages.
    void Ship(std::initializer_list<int> stages) const {
        for (const int stage : stages) {
            const std::string name = fmt::format("A/{}.txt", stage);
            folder.Write(name, ReadFile(test::SourceFolder() / "Assets/Data/Stage" / name));
        }
    }

    // Replaces `printed` instead of adding to it, so a test that replays twice sees only the
    // latest output.
    bool Replay(const StageRange& range, std::string& printed) const {
        std::ostringstream out;
        const bool sound = ReplaySeeds({}, range, folder / "A", seeds, out);
        printed = out.str();
        return sound;
    }

    test::TempFolder folder;
    // Initialised from `folder`, which must therefore stay declared before it.
    fs::path seeds = folder / "seeds.txt";
};

TEST_F(StageSeedsTest, RecordedSeedsAreReplayedAsWins) {
    Ship({1, 2});
    // Neither this file nor the numbers up to 300 that have no file may add an entry: the book
    // must end up with exactly two.
    folder.Write("A/notes.md", "not a stage");
    std::ostringstream recorded;
    ASSERT_TRUE(RecordSeeds({}, {.from = 1, .to = 300}, folder / "A", seeds, recorded)) << recorded.str();

    const SeedBook book = ReadSeeds(seeds);
    ASSERT_EQ(book.size(), 2u);
    for (const auto& [stage, seed] : book) EXPECT_TRUE(RunTrial({.seed = seed}, stage).won) << stage;

    std::string printed;
    EXPECT_TRUE(Replay({.from = 1, .to = 300}, printed)) << printed;
    EXPECT_THAT(printed, HasSubstr(R"({"stage":2,"seed":)"));
}

TEST_F(StageSeedsTest, AStageWithoutASeedOrASeedWithoutAStageFails) {
    Ship({1, 2});
    // Stage 2 has a file but no seed, and stage 7 a seed but no file. Seed 1 has to win stage 1,
    // since the slice replayed last must pass.
    WriteSeeds(seeds, {{1, 1}, {7, 3}});
    std::string printed;
    EXPECT_FALSE(Replay({.from = 1, .to = 300}, printed));
    EXPECT_THAT(printed, HasSubstr(R"({"stage":2,"fault":"no seed is recorded"})"));
    EXPECT_THAT(printed, HasSubstr(R"({"stage":7,"fault":"a seed is recorded for a stage that has no file"})"));

    // A slice answers only for its own stages.
    EXPECT_TRUE(Replay({.from = 1, .to = 1}, printed)) << printed;
}

TEST_F(StageSeedsTest, ASeedThatNoLongerWinsFails) {
    constexpr int kStage = 150;
    Ship({kStage});
    // Tries seeds 1 to 39: a win moves on to the next, and on reaching 40 the assertion leaves the
    // test, so the search cannot run forever.
    std::uint64_t losing = 1;
    while (RunTrial({.seed = losing}, kStage).won) ASSERT_LT(++losing, 40u) << "the bot never loses this stage";
    WriteSeeds(seeds, {{kStage, losing}});

    std::string printed;
    EXPECT_FALSE(Replay({.from = kStage, .to = kStage}, printed));
    EXPECT_THAT(printed, HasSubstr(R"("fault":"lost")"));
}

TEST_F(StageSeedsTest, RecordingARangeKeepsTheSeedsOfOtherStages) {
    Ship({1});
    // Stage 250 lies outside the recorded range and has no file here, yet must keep its 5, while
    // the 99 of stage 1 must give way to a newly found seed.
    WriteSeeds(seeds, {{1, 99}, {250, 5}});
    std::ostringstream out;
    ASSERT_TRUE(RecordSeeds({}, {.from = 1, .to = 10}, folder / "A", seeds, out)) << out.str();
    const SeedBook book = ReadSeeds(seeds);
    EXPECT_EQ(book.at(250), 5u);
    EXPECT_NE(book.at(1), 99u);
}

TEST_F(StageSeedsTest, AMalformedSeedsFileIsRefusedNamingTheLine) {
    // In turn: a stage listed twice, a missing seed, a word for a number, a third field, stage 0
    // and a negative seed.
    for (const std::string_view text : {"1 2\n1 3\n", "1\n", "one 2\n", "1 2 3\n", "0 4\n", "1 -2\n"}) {
        folder.Write("seeds.txt", fmt::format("# stage seed\n{}", text));
        EXPECT_THAT([&] { ReadSeeds(seeds); }, ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("line"))) << text;
    }
    // The comment and the blank line are skipped, and the stages need not be in ascending order.
    folder.Write("seeds.txt", "# stage seed\n\n12 7\n3 1\n");
    EXPECT_EQ(ReadSeeds(seeds), (SeedBook{{3, 1}, {12, 7}}));
}

TEST_F(StageSeedsTest, TuningSetsTheMoveLimitAndAscendingStarScoresOfEachFile) {
    Ship({150, 152});
    for (const int number : {150, 152}) {  // Out of bounds, so that only tuning can mend them.
        const std::string name = fmt::format("A/{}.txt", number);
        Stage stage = ParseStage(folder.Read(name));
        stage.limit_Move = 99;
        stage.scoreStar1 = stage.scoreStar2 = stage.scoreStar3 = 0;
        folder.Write(name, FormatStage(stage));
    }
    std::ostringstream out;
    TuneStages({}, {.from = 150, .to = 152, .runs = 6}, folder / "A", out);

    std::vector<Json> lines;
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) lines.push_back(ParseJson(line));
    ASSERT_EQ(lines.size(), 2u) << out.str();  // Stage 151 has no file.
    for (const Json& line : lines) {
        const Stage stage = ParseStage(folder.Read(fmt::format("A/{}.txt", line["stage"].get<int>())));
        EXPECT_EQ(stage.limit_Move, line["moves"].get<int>());
        EXPECT_THAT(stage.limit_Move, ::testing::AllOf(::testing::Ge(10), ::testing::Le(45)));
        EXPECT_LT(stage.scoreStar1, stage.scoreStar2);
        // In whole numbers: with a third mark of 1000, the second may be at most 750.
        EXPECT_LE(stage.scoreStar2, stage.scoreStar3 * 75 / 100) << "the marks of stars 2 and 3 lie apart";
    }
}

TEST(DifficultyCurveTest, ShowsEachStageAndTheMeanOfEachHundred) {
    // Stage 2 comes before stage 1 to show that the input need not be sorted. The first hundred
    // averages 0.5 and 1.0 to 75%, stage 101 alone makes up the second, and a hundred without
    // stages gets no line.
    const std::string picture = DifficultyCurve({{2, 0.5f, 40}, {1, 1.f, 40}, {101, 0.25f, 40}});
    EXPECT_THAT(picture, HasSubstr("out of 40 on each stage"));
    EXPECT_THAT(picture, HasSubstr("stages 1-100: mean 75%"));
    EXPECT_THAT(picture, HasSubstr("stages 101-200: mean 25%"));
    EXPECT_THAT(picture, Not(HasSubstr("stages 201-300")));
}

}  // namespace
}  // namespace game
