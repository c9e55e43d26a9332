#pragma once

#include "board/Board.h"
#include "match/steps/BaseStep.h"

namespace game {

class JellyMon;

/// The cascade. Every frame it lets pieces fall, finds matches and bursts them, until the board has settled.
class MatchingStep final : public BaseStep {
public:
    static inline PerScene<bool> MatchBrust;  ///< A match was found that has yet to be counted as a combo.
    static inline PerScene<int> MatchCount;   ///< How often the board has settled in this stage.

    void Step_Init() override;
    void Step_Process() override;

    /// The match test: marks the groups around the cells that ask for one, larger shapes first, and records the
    /// special pieces that they earn. With `bBurst` the groups then burst.
    void CheckMatchCondition(const BoardList& boards, bool bBurst);

private:
    bool HasSettled() const;
    void Leave();

    bool FindShape(const Board& cell);
    bool SpecailItemCondition(Board* bd, int type);
    void SetSpecailItem(Board* bd, ItemType type);
    void GatherGroup(Board* bd);
    void AddToGroup(const BoardList& cells);
    void MarkGroup();

    void SetSpecialEffect(Board* bd);
    void SetJellyMonCheck();
    void Merge(const Item& target);
    void Feed(JellyMon& jellyMon);
    void Sparkle();

    // Around the cell under test, and without it: its row, its column and its square.
    BoardList list_x;  ///< Becomes the whole group once a rule has held.
    BoardList list_y;
    BoardList list_2x2;
};

}  // namespace game
