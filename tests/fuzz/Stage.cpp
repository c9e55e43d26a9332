#include "core/stage/StageCheck.h"
#include "core/stage/StageJson.h"
#include "engine/storage/Json.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"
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
    // Bonus time places a piece for each move left, a tenth of a second apart; a player facing thousands takes the
    // offer to skip them, whose count of what they would have scored must then be as quick.
    driver.afterFrame = [&driver] {
        const UI_ThreeMatch* display = UI_ThreeMatch::Instance();
        if (!display || !display->m_MatchPause->IsActive()) return;
        driver.engine().input().SetKey(Key::MouseLeft, true);
        driver.engine().input().SetKey(Key::MouseLeft, false);
    };
    driver.StartStage(std::move(record));
    Bot bot(driver);
    const MatchManager& match = *MatchManager::Instance();
    for (int move = 0; move < kMoves && match.m_MatchState == MatchState::Playing && bot.MakeMove(); ++move) {
        driver.Settle();
    }
}

}  // namespace game::fuzz
