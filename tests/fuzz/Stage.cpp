#include "core/stage/StageCheck.h"
#include "core/stage/StageJson.h"
#include "engine/storage/Json.h"
#include "match/MatchManager.h"
#include "tests/fuzz/Targets.h"
#include "tools/playtest/Bot.h"
#include "tools/playtest/Driver.h"

namespace game::fuzz {

void Stage(std::string_view text) {
    constexpr int kMoves = 3;
    game::Stage record;
    try {
        record = ParseStage(text);
    } catch (const engine::JsonError&) {
        return;
    }
    if (FindStageFault(record)) return;

    // The stage is played as the archive's first, whose tutorial the driver skips.
    Driver driver({.offline = true});
    driver.StartStage(std::move(record));
    Bot bot(driver);
    const MatchManager& match = *MatchManager::Instance();
    for (int move = 0; move < kMoves && match.m_MatchState == MatchState::Playing && bot.MakeMove(); ++move) {
        driver.Settle();
    }
}

}  // namespace game::fuzz
