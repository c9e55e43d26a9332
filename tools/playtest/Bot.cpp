/*
 * Plays a stage through the driver's own swaps, taps and presses, and writes each input down as
 * script text. A turn throws a full JellyMon if it can, and otherwise prices the moves it finds
 * and makes the dearest. MakeMove doesn't wait for the result: PlayStage settles the board between
 * turns, and a caller of MakeMove must do the same. Whether the game took a move is found out on a
 * later turn, by comparing the board with what was noted before the input.
 */
#include "tools/playtest/Bot.h"

#include <fmt/format.h>

#include "board/pieces/objective/JellyMon.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/windows/WindowManager.h"
#include "tools/playtest/Appraiser.h"
#include "tools/playtest/Driver.h"
#include "tools/playtest/Observe.h"

namespace game {

Bot::Bot(Driver& driver) : m_driver(driver), m_whim(driver.options().seed) {}

namespace {

/// Which piece stands in each cell.
std::vector<const Item*> PiecesInCells(const MatchManager& match) {
    // These pointers are compared but not followed, so a piece in an old list may be long gone.
    std::vector<const Item*> pieces;
    for (const Board* cell : match.m_ListBoard) pieces.push_back(cell->m_item);
    return pieces;
}

}  // namespace

bool Bot::MakeMove() {
    const Appraiser appraiser;
    if (ThrowJellyMon(appraiser)) return true;

    MatchManager& match = *MatchManager::Instance();
    // Judged now, when the board has come to rest, and before the filter below, which relies on
    // the list of refusals.
    NoteWhetherRefused(match);
    std::vector<Move> moves = FindMoves(match);
    if (moves.empty()) return false;
    std::erase_if(moves, [this](const Move& move) { return IsRefused(move); });
    // Each of the first 30 such rounds in a row forgets the refusals and waits 2 s, a minute in
    // all, and counts as a turn made; the 31st throws.
    if (moves.empty()) {
        // Whatever turned them away (something laid over the board, say) may pass; if not, the stage cannot go on.
        if (++m_refusedRounds > kMostRefusedRounds)
            throw std::runtime_error("the game refuses every move on this board");
        m_refused.clear();
        m_inputs += fmt::format("wait {}\nsettle\n", kPatienceWhenRefused);
        m_driver.Wait(kPatienceWhenRefused);
        return true;
    }
    // The whim breaks ties and near ties, being at most half an ordinary piece: a move worth 3.4
    // may beat one worth 3.6, but not one worth 4.
    std::vector<float> worth;
    for (const Move& move : moves) worth.push_back(appraiser.Worth(move) + m_whim.Range(0.f, 0.5f));

    const Move& best = moves[std::ranges::max_element(worth) - worth.begin()];
    // These notes must be taken before the input goes out, since NoteWhetherRefused compares the
    // later board with them.
    m_tried = {best.from->Index(), best.to ? best.to->Index() : -1};
    m_piecesBefore = PiecesInCells(match);
    m_movesBefore = match.m_CSD->limit_Move;
    if (best.to) {
        // Written down before it is done, so the script still holds the move if the driver throws.
        m_inputs += fmt::format("swap {} {} {} {}\nsettle\n", best.from->X, best.from->Y, best.to->X, best.to->Y);
        m_driver.Swap(best.from->X, best.from->Y, best.to->X, best.to->Y);
    } else {
        Tap(*best.from);
        m_inputs += "settle\n";
    }
    return true;
}

void Bot::NoteWhetherRefused(const MatchManager& match) {
    if (!m_tried) return;
    // Both signs are needed, as a move may count as taken by changing a piece without spending
    // anything. One that was taken clears all refusals, because they belonged to the old board.
    if (match.m_CSD->limit_Move == m_movesBefore && PiecesInCells(match) == m_piecesBefore) {
        m_refused.push_back(*m_tried);
    } else {
        m_refused.clear();
        m_refusedRounds = 0;
    }
    m_tried.reset();
}

bool Bot::IsRefused(const Move& move) const {
    const std::pair<int, int> key{move.from->Index(), move.to ? move.to->Index() : -1};
    return std::ranges::find(m_refused, key) != m_refused.end();
}

Bot::Outcome Bot::PlayStage() {
    constexpr int kMostMoves = 500;
    if (!IsOnBoardScreen()) throw std::runtime_error("there is no stage on the screen; " + StateLine(false));
    const MatchManager& match = *MatchManager::Instance();
    int moves = 0;
    for (m_driver.Settle(); match.m_MatchState == MatchState::Playing; m_driver.Settle()) {
        // Counts passes of the loop, so closing a window or waiting out a refusal uses up one of
        // the 500 as well.
        if (++moves > kMostMoves) throw std::runtime_error("the bot's moves are refused, or the stage has no end");
        // A tap can land on the reward box that drifts over the board; what it opens would swallow every move.
        if (!WindowManager::Instance()->OpenWindows().empty()) {
            DismissWindow();
            continue;
        }
        if (!MakeMove()) return Outcome::NoMoveLeft;
    }
    if (match.m_MatchState == MatchState::GameClear) return Outcome::Cleared;
    // A stage lost because the shuffles ran out is reported like a board without moves, not as a
    // failure.
    return MissionManager::Instance()->m_FailType == FailType::ShufflingOver ? Outcome::NoMoveLeft : Outcome::Failed;
}

bool Bot::ThrowJellyMon(const Appraiser& appraiser) {
    Board *full = nullptr, *target = nullptr;
    for (Board* cell : MatchManager::Instance()->m_ListBoard) {
        const auto* monster = dynamic_cast<const JellyMon*>(cell->m_item);
        // With several full ones, the last in the list is thrown.
        if (monster && monster->m_IsFull() && cell->IsNowItemSwitch()) full = cell;
    }
    if (!full) return false;
    for (Board* cell : MatchManager::Instance()->m_ListBoard) {
        if (!cell->IsNowItemSwitch() || cell->m_item->m_ItemType != ItemType::Normal) continue;
        // Only a strictly better cell replaces the target, so the first of equals stays.
        if (!target || appraiser.WorthOfThrow(*cell) > appraiser.WorthOfThrow(*target)) target = cell;
    }
    if (!target) return false;
    // The monster is tapped first and the target second; both go out before the board is settled.
    Tap(*full);
    Tap(*target);
    m_inputs += "settle\n";
    return true;
}

void Bot::DismissWindow() {
    const std::vector<std::string> buttons = PressableButtons();
    // The order is one of preference: where "collect" and "close" both show, "collect" is pressed.
    // With none of them, the back key is used.
    for (const std::string_view wanted : {"collect", "open", "close", "ok"}) {
        if (std::ranges::find(buttons, wanted) == buttons.end()) continue;
        m_inputs += fmt::format("press {}\nsettle\n", wanted);
        m_driver.Press(wanted);
        return;
    }
    m_inputs += "back\nsettle\n";
    m_driver.Back();
}

void Bot::Tap(const Board& cell) {
    m_inputs += fmt::format("tap {} {}\n", cell.X, cell.Y);
    m_driver.Tap(cell.X, cell.Y);
}

}  // namespace game
