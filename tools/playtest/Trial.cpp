/*
 * Plays a stage with a bot, once or over a series of seeds, and condenses the outcomes into JSON.
 * RunTrial builds a Driver and a Bot for each game and turns a std::exception thrown during play
 * into a stuck trial, so RunTrials can go on to the next seed. Summarize works from the finished
 * trials alone.
 */
#include "tools/playtest/Trial.h"

#include <fmt/format.h>

#include "engine/storage/Json.h"
#include "match/MatchManager.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Observe.h"

namespace game {

Trial RunTrial(const DriverOptions& options, int stage, const std::optional<Stage>& record) {
    Driver driver(options);
    Bot bot(driver);
    Trial trial;
    try {
        if (record)
            driver.StartStage(*record, stage);
        else
            driver.StartStage(stage);

        const MatchManager& match = *MatchManager::Instance();
        // Copies the count only while the match is in play, so movesLeft keeps the value of the
        // last such frame, whatever later frames do to limit_Move.
        driver.afterFrame = [&] {
            if (match.m_MatchState == MatchState::Playing) trial.movesLeft = match.m_CSD->limit_Move;
        };
        const Bot::Outcome outcome = bot.PlayStage();
        if (outcome == Bot::Outcome::NoMoveLeft)
            throw std::runtime_error("there is no move on this board:\n" + BoardText());
        trial.won = outcome == Bot::Outcome::Cleared;
        trial.score = match.GameScore;
        // With thresholds of 5000 and 8000, a win at 6000 earns 1 + 1 + 0 = 2 stars. A loss keeps
        // 0.
        if (trial.won)
            trial.stars = 1 + (trial.score >= match.m_CSD->scoreStar2) + (trial.score >= match.m_CSD->scoreStar3);
    } catch (const std::exception& error) {
        trial.stuck = true;
        fmt::print(stderr,
                   "stage {0}, seed {1}: {2}\nTo repeat it, give `playtest script - --seed {1}` these lines:\nstage "
                   "{0}\nsettle\n{3}",
                   stage, options.seed, error.what(), bot.Inputs());
    }
    trial.frames = Time::Frame();
    return trial;
}

std::vector<Trial> RunTrials(DriverOptions options, int runs, int stage, const std::optional<Stage>& record) {
    std::vector<Trial> trials;
    for (int run = 0; run < runs; ++run, ++options.seed) trials.push_back(RunTrial(options, stage, record));
    return trials;
}

std::string Summarize(int stage, const std::vector<Trial>& trials) {
    std::vector<int> movesLeft;
    std::array<int, 3> stars{};
    std::int64_t frames = 0;
    for (const Trial& trial : trials) {
        frames += trial.frames;
        if (!trial.won) continue;
        movesLeft.push_back(trial.movesLeft);
        ++stars[trial.stars - 1];
    }
    std::ranges::sort(movesLeft);
    // movesLeft has one entry for each win, so its size is the number of wins. For an even count
    // the median is the upper of the middle two: 2, 5, 9, 11 gives index 2, hence 9.
    return DumpJson({{"stage", stage},
                     {"runs", trials.size()},
                     {"wins", movesLeft.size()},
                     {"stuck", std::ranges::count_if(trials, &Trial::stuck)},
                     {"median_moves_left", movesLeft.empty() ? 0 : movesLeft[movesLeft.size() / 2]},
                     {"stars", stars},
                     {"frames", frames}});
}

}  // namespace game
