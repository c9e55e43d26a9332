#pragma once

#include <vector>

#include "core/Prelude.h"
#include "screens/map/StageData.h"

namespace engine {
class RecyclingGrid;
}

namespace game {

class StageItem;

/// The world map's list of stages. It knows how far the player has come, feeds the recycling grid of its node with
/// buttons, and on each visit scrolls to the stage that matters and celebrates one that was just cleared.
class StageItemManager final : public Component, public SingleInstance<StageItemManager> {
public:
    int CompleteStage = 0;    ///< The highest that has been cleared.
    int NowPlayStage = 0;     ///< The one started last.
    int NowPlayEndStage = 0;  ///< The one cleared last, until its stars have been shown.
    int LastStage = 300;
    bool IsGameEndAction = false;  ///< Those stars are due.

    bool isLastStage() const { return CompleteStage == LastStage; }
    bool isNewStage() const { return NowPlayStage == CompleteStage + 1; }

    /// Takes the player's progress from the saved game.
    void Init(bool bRefresh);
    /// Scrolls the stage to the start of the view. Does nothing below stage 1.
    void ListPostionSetting(int stage);
    void ItemAllRePostion(int listItemidx);
    void ItemAllUpdata();
    /// Null while the stage's button is out of view.
    StageItem* FindStageToStageIndex(int stage) const;
    void UpdateListAction();

protected:
    void OnCreate() override;
    void OnEnable() override { StartListRoutine(); }

private:
    Node* OnGetItemByIndex(RecyclingGrid& gridView, int itemIndex, int row, int column);
    void StartListRoutine();
    enum class Scroll { Never, IfHidden, Always };
    /// The stage that a visit is about, and whether the list goes to it.
    struct Aim {
        int stage = 1;
        Scroll scroll = Scroll::Never;
    };

    Routine Co_List();
    /// A stage just cleared is scrolled to, and one just played if it is out of view; a first visit goes to the
    /// highest cleared stage.
    Aim AimOfVisit() const;

    std::vector<StageData> m_StageDatas;
    RecyclingGrid* m_gridView = nullptr;
    bool m_bfirstInit = true;  ///< The grid has yet to be built.
    RoutineHandle m_listRoutine;
};

}  // namespace game
