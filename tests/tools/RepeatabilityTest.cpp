#include <gmock/gmock.h>

#include "tools/playtest/Trial.h"

namespace game {
namespace {

auto Outcome(const Trial& trial) {
    return std::tuple(trial.won, trial.stuck, trial.movesLeft, trial.score, trial.stars, trial.frames);
}

// One seed and one input sequence give one game: the bot's inputs follow from what it sees, so any difference in
// the game shows in the frames and the score.
TEST(Repeatability, OneSeedPlaysOneGame) {
    for (const int stage : {5, 45, 107, 181}) {
        const Trial first = RunTrial({.seed = 3}, stage), second = RunTrial({.seed = 3}, stage);
        EXPECT_EQ(Outcome(first), Outcome(second)) << "stage " << stage;
        EXPECT_NE(Outcome(first), Outcome(RunTrial({.seed = 4}, stage))) << "stage " << stage << " ignores its seed";
    }
}

}  // namespace
}  // namespace game
