#include "tools/playtest/Bot.h"

#include <fmt/format.h>

#include "match/MatchManager.h"
#include "match/Move.h"
#include "tools/playtest/Driver.h"

namespace game {

Bot::Bot(Driver& driver) : m_driver(driver), m_whim(driver.options().seed) {}

bool Bot::MakeMove() {
    const std::vector<Move> moves = FindMoves(*MatchManager::Instance());
    if (moves.empty()) return false;
    const Move& move = m_whim.Pick(moves);
    if (move.to)
        m_driver.Swap(move.from->X, move.from->Y, move.to->X, move.to->Y);
    else
        m_driver.Tap(move.from->X, move.from->Y);
    return true;
}

Bot::Outcome Bot::PlayStage() {
    const MatchManager& match = *MatchManager::Instance();
    for (m_driver.Settle(); match.m_MatchState == MatchState::Playing; m_driver.Settle()) {
        if (!MakeMove()) return Outcome::NoMoveLeft;
    }
    return match.m_MatchState == MatchState::GameClear ? Outcome::Cleared : Outcome::Failed;
}

}  // namespace game
