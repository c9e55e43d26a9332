#include <gmock/gmock.h>

#include "tests/support/GameTest.h"
#include "tools/playtest/Bot.h"

namespace game {
namespace {

class BotTest : public GameTest {
protected:
    /// The swaps among the bot's inputs, one "X1 Y1 X2 Y2" each, and "wait" where it waited.
    static std::vector<std::string> Attempts(const Bot& bot) {
        std::vector<std::string> attempts;
        std::istringstream lines(bot.Inputs());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("swap ")) attempts.push_back(line.substr(5));
            if (line.starts_with("wait ")) attempts.emplace_back("wait");
        }
        return attempts;
    }

    /// A swap of a cell that is busy with a panel hit is turned away, and nothing shows it on the board.
    static void Hold(bool held) {
        for (const int x : {3, 8}) Cell(x, 0).IsPanelBrusting = held;
    }
};

// The bot tries each of the two moves once, then waits for the board to take moves again, and makes the first move
// that it takes.
TEST_F(BotTest, ARefusedMoveIsNotTriedAgainUntilTheBoardWaitedOrChanged) {
    Play("spawn default -; RRBR#YYGY");
    Bot bot(*this);
    Hold(true);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(bot.MakeMove());
        Settle();
    }
    EXPECT_THAT(Attempts(bot), testing::UnorderedElementsAre("2 0 3 0", "7 0 8 0", "wait"));
    EXPECT_EQ(Attempts(bot).back(), "wait");
    EXPECT_EQ(MovesLeft(), 20);

    Hold(false);
    ASSERT_TRUE(bot.MakeMove());
    Settle();
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(BotTest, ABoardThatRefusesEveryMoveEndsThePlayWithItsReason) {
    Play("spawn default -; RRBR#YYGY");
    Hold(true);
    EXPECT_THAT([this] { Bot(*this).PlayStage(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("refuses every move")));
}

}  // namespace
}  // namespace game
