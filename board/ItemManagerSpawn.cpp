/*
 * Decides when a special piece is due, by one set of checks for all kinds in the rule table. Each
 * rule is a row of member pointers, which lead to the stage's limits and to this manager's
 * counters. IsCreate tests and books within a move; IntervalApply closes the move and starts the
 * wait again if something was booked.
 */
#include "board/Board.h"
#include "board/ItemManager.h"
#include "board/pieces/CountedItem.h"
#include "match/MatchManager.h"

namespace game {

// The names alone are enough here, since they serve only as template arguments for CountedItem.
class ChameleonItem;
class DonutItem;
class KeyItem;
class MysteryItem;
class SpiralItem;
class TimeBombItem;

namespace {

/// Where the stage keeps its settings for one kind of piece that is fed in, and where the factory keeps its counts.
struct SpawnRule {
    ItemType type;
    PerScene<int>* inPlay;
    bool hasCreator;
    bool inBonusTime;

    SpawnLine Stage::*columns, Stage::*rows;
    int Stage::*minExist, Stage::*maxExist, Stage::*interval, Stage::*perMove;

    int ItemManager::*moves, ItemManager::*spawned;
    bool ItemManager::*created;
};

// Pastes the kind into every member name: Spiral gives SpiralItem, Stage::SpiralSpawnLine and
// ItemManager::Spiral_Interval. A new kind needs members spelled the same way.
#define SPAWN_RULE(Kind, hasCreator, inBonusTime)                                                                \
    SpawnRule {                                                                                                  \
        ItemType::Kind, &CountedItem<Kind##Item>::m_Count, hasCreator, inBonusTime, &Stage::Kind##SpawnLine,     \
            &Stage::Kind##SpawnLineY, &Stage::Kind##_MinExist, &Stage::Kind##_MaxExist, &Stage::Kind##_Interval, \
            &Stage::Kind##_SpawnCnt, &ItemManager::Kind##_Interval, &ItemManager::Kind##_SpawnCnt,               \
            &ItemManager::Kind##_Create                                                                          \
    }

// clang-format off
constexpr std::array kRules{
    //         kind       hasCreator  inBonusTime
    SPAWN_RULE(Spiral,    true,       true),
    SPAWN_RULE(Donut,     false,      true),
    SPAWN_RULE(TimeBomb,  true,       false),
    SPAWN_RULE(Mystery,   false,      false),
    SPAWN_RULE(Chameleon, false,      false),
    SPAWN_RULE(Key,       true,       false),
};
// clang-format on

#undef SPAWN_RULE

const SpawnRule* RuleOf(ItemType type) {
    const auto rule = std::ranges::find(kRules, type, &SpawnRule::type);
    return rule == kRules.end() ? nullptr : &*rule;
}

// Rows count only in a stage that uses gravity; otherwise the column decides alone.
bool IsOnLine(const SpawnRule& rule, const Stage& stage, const Board& cell) {
    return (stage.*rule.columns)[cell.X] && (!stage.isUseGravity || (stage.*rule.rows)[cell.Y]);
}

}  // namespace

bool ItemManager::IsCreate(ItemType type, const Board* bd, bool istop) {
    const SpawnRule* rule = RuleOf(type);
    if (!rule) return false;
    const Stage& stage = *bd->m_stage;
    // The first star follows the rule's pointer, the second reads the count for the scene.
    const int inPlay = **rule->inPlay;

    if ((istop || !rule->hasCreator) && !IsOnLine(*rule, stage, *bd)) return false;
    if (type == ItemType::Key && Board::ListBottlePanel->empty()) return false;
    if (inPlay >= stage.*rule->maxExist) return false;
    if (this->*rule->moves < stage.*rule->interval) return false;
    // Below the minimum, the limit per move is lifted. With a minimum of 2 and 1 per move, a
    // second piece may come in the same move while 1 is in play, but not once 2 are.
    if (inPlay >= stage.*rule->minExist && this->*rule->spawned >= stage.*rule->perMove) return false;
    if (!rule->inBonusTime && MatchManager::Instance()->m_MatchState == MatchState::BonusTime) return false;

    // Booking comes last, so a refused piece changes no counter.
    ItemCreateApply(type);
    return true;
}

void ItemManager::ItemCreateApply(ItemType type) {
    const SpawnRule& rule = *RuleOf(type);
    this->*rule.created = true;
    ++(this->*rule.spawned);
}

void ItemManager::IntervalApply(ItemType type) {
    const SpawnRule& rule = *RuleOf(type);
    if (std::exchange(this->*rule.created, false)) {
        // The move just closed counts as the first. With an interval of 3, the counter goes 1, 2,
        // 3 and the kind is due again at 3.
        this->*rule.moves = 1;
        this->*rule.spawned = 0;
    } else {
        ++(this->*rule.moves);
    }
}

}  // namespace game
