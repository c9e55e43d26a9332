/*
 * Checks a board that waits for a move against rules that must hold between moves, and returns
 * each breach as a sentence, so an empty list means that nothing was found. FindViolations builds
 * one Inspection, which gathers the sentences in `found` as it goes through the cells, the
 * player's goods, the goals and the pool. LaidOutPieces has to be noted at the stage's start,
 * because the match check asks it which lines the stage itself put there. The board is read
 * through the managers' singletons, so a stage must be loaded.
 */
#include "tools/playtest/Invariants.h"

#include <fmt/format.h>

#include "board/pieces/objective/ChameleonItem.h"
#include "board/pieces/objective/DonutItem.h"
#include "board/pieces/objective/FoodItem.h"
#include "board/pieces/objective/JellyBearItem.h"
#include "board/pieces/objective/KeyItem.h"
#include "board/pieces/objective/MysteryItem.h"
#include "board/pieces/objective/SpiralItem.h"
#include "board/pieces/objective/TimeBombItem.h"
#include "core/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/util/Singleton.h"
#include "engine/base/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {
namespace {

constexpr float kFarthestDrift = 0.3f;  // A hint or a landing nudges a piece by less.
constexpr int kMostPooled = 1500;       // Several times what the busiest stage needs.

// Holds references to the noted pieces and to the manager's own cell list, so it must not outlive
// either; FindViolations keeps it for one call.
class Inspection {
public:
    explicit Inspection(const LaidOutPieces& laidOut) : m_laidOut(laidOut) {}

    std::vector<std::string> found;

    void Expect(bool holds, std::string_view what) {
        if (!holds) found.emplace_back(what);
    }

    void CheckCell(Board& cell) {
        const auto expect = [&](bool holds, std::string_view what) {
            if (!holds) found.push_back(fmt::format("cell {} {}: {}", cell.X, cell.Y, what));
        };
        expect(!cell.IsPanelBrusting, "it is still hitting a panel");
        expect(!cell.IsMatchBrust, "it is still marked for a match");
        expect(!cell.CoveyerItem, "a belt still holds its piece");
        const Item* piece = cell.m_item;
        // An empty cell is no breach here, and the checks below all need a piece.
        if (!piece) return;
        const Node& picture = piece->m_SpriteRender->node();
        expect(piece->m_Board == &cell, "its piece belongs to another cell");
        expect(picture.IsActiveInHierarchy(), "its piece is hidden");
        const Vec2 drawn = piece->node().WorldPosition(), home = cell.GetBoardPos();
        expect(glm::distance(drawn, home) < kFarthestDrift,
               fmt::format("its {} is drawn elsewhere, at {:.2f} {:.2f} for {:.2f} {:.2f}", EnumName(piece->m_ItemType),
                           drawn.x, drawn.y, home.x, home.y));
        // The tests run from left to right, so the search for matches is made just for a plain
        // piece in a cell that may match now.
        expect(piece->m_ItemType != ItemType::Normal || !cell.IsNowItemMatch() || !HasStandingMatch(cell),
               "a match stands");
    }

    // Expands to one Expect for each kind, comparing its static count with the cells that hold
    // such a piece. A count that was not lowered when a piece went, or a counted piece outside the
    // cells, shows up as a difference.
    template <class... Kinds>
    void CheckCounters() {
        // The null pointer merely carries the type into the lambda. An empty cell counts as no
        // match, since dynamic_cast of null gives null.
        const auto isKind = []<class Kind>(Kind*) {
            return [](const Board* cell) { return dynamic_cast<Kind*>(cell->m_item) != nullptr; };
        };
        (Expect(*Kinds::m_Count == std::ranges::count_if(m_cells, isKind(static_cast<Kinds*>(nullptr))),
                fmt::format("the live count of {} is off", TypeName<Kinds>())),
         ...);
    }

    // Goes from the pieces to the cells, the opposite way to CheckCell. A live piece passes if its
    // cell points back to it, so of two pieces that claim one cell, one is reported.
    void CheckStrays() {
        for (const Item* piece : MatchManager::Instance()->node().GetAllInChildren<Item>()) {
            if (!piece->IsLive() || (piece->m_Board && piece->m_Board->m_item == piece)) continue;
            found.push_back(fmt::format("a {} is in no cell", EnumName(piece->m_ItemType)));
        }
    }

private:
    /// A line of plain pieces, unless the stage laid all of it out so.
    bool HasStandingMatch(Board& cell) const {
        const BoardList& matches = cell.FindMatchesAround();
        const auto isPlain = [](const Board* other) { return other->m_item->m_ItemType == ItemType::Normal; };
        const auto stayed = [this](const Board* other) { return m_laidOut.HasStayed(other->m_item); };
        // The excuse needs the whole line unmoved: if one of three laid-out pieces has been
        // swapped in from elsewhere, the match is reported.
        return !matches.empty() && std::ranges::all_of(matches, isPlain) &&
               !(m_laidOut.HasStayed(cell.m_item) && std::ranges::all_of(matches, stayed));
    }

    const LaidOutPieces& m_laidOut;

    const BoardList& m_cells = MatchManager::Instance()->m_ListBoard;
};

}  // namespace

void LaidOutPieces::Note() {
    const MatchManager& match = *MatchManager::Instance();
    m_pieces.clear();
    for (const Board* cell : match.m_ListBoard) {
        // A cell whose colour in the stage record is Rnd is left out, so a line with its piece in
        // it is never excused.
        if (cell->m_item && match.m_CSD->colors.at(cell->Index()) != ColorType::Rnd)
            m_pieces.push_back({cell->m_item, cell});
    }
}

// The noted cell must still hold the very piece that the handle gives. One that was swapped away
// and has come back counts as having stayed.
bool LaidOutPieces::HasStayed(const Item* piece) const {
    return piece && std::ranges::any_of(m_pieces, [piece](const Placed& placed) {
               return placed.piece.Live() == piece && placed.cell->m_item == piece;
           });
}

std::vector<std::string> FindViolations(bool calm, const LaidOutPieces& laidOut) {
    Inspection inspection(laidOut);
    for (Board* cell : MatchManager::Instance()->m_ListBoard) inspection.CheckCell(*cell);

    const GameAsset& asset = GameManager::Instance()->m_GameData->gameAsset;
    inspection.Expect(asset.MyGold >= 0 && std::ranges::min(asset.MyItemCnt) >= 0, "coins or boosters are negative");
    for (const MissionInfo& goal : MissionManager::Instance()->List_MsInfo_PC)
        inspection.Expect(goal.count >= 0, "a goal is negative");
    inspection.Expect(ObjectPool::Instance()->InstanceCount() < kMostPooled, "the pool keeps growing");
    // Earlier than this, a piece on its way off the board may still be live and counted while it
    // is in no cell, which would be reported wrongly.
    if (calm) {
        inspection.CheckStrays();
        inspection.CheckCounters<FoodItem, JellyBearItem, TimeBombItem, ChameleonItem, MysteryItem, DonutItem,
                                 SpiralItem, KeyItem>();
    }
    return inspection.found;
}

}  // namespace game
