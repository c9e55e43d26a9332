#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "core/stage/Stage.h"

namespace engine {
class Toggle;
}

namespace game {

class Comp;
class EBoard;

/// The controller of the stage editor's scene. It owns the working record of one stage, shows it on the cells, the
/// spawn toggles and the counts panel, and carries out the commands that concern the stage as a whole.
///
/// Template key: `cell`, the template of one cell.
class EditorManager final : public Component, public SingleInstance<EditorManager> {
public:
    enum class TOGGLE_TYPE { DEFAULT, FOOD, SPIRAL, DONUT, TIMEBOMB, MYSTERY, CHAMELEON, KEY, NUM };
    /// How many there are of each kind, in the order in which the kinds were met.
    template <class Kind>
    using Counts = std::vector<std::pair<Kind, int>>;

    static constexpr float CellWidth = 80, CellHight = 80;
    /// The defence of a panel that has no use for one.
    static constexpr int kNoDefence = -1;

    int m_Stage = 1;
    int m_Set = 0;
    std::optional<Stage> CSD;  ///< There from the first frame on.

    const Template* EBoard_Prefab = nullptr;
    Node* EditorField = nullptr;
    std::vector<EBoard*> m_ListEBoard;

    Text* TextInfo = nullptr;
    Counts<ItemType> Dic_TextInfo_Item;
    Counts<PanelType> Dic_TextInfo_Panel;

    std::vector<Toggle*> List_Toggle_Default, List_Toggle_Food, List_Toggle_Spiral, List_Toggle_Donut,
        List_Toggle_TimeBomb, List_Toggle_Mystery, List_Toggle_Chameleon, List_Toggle_Key;
    Toggle* ToggleSwitch = nullptr;
    Text* ToggleSwitchText = nullptr;
    bool ToggleOn = true;  ///< The toggles show the columns' spawn lines, and not the rows'.

    /// Loads the editor's scene. Every later visit in this run shows the same stage.
    static void Open(int stage, int set);
    static bool isControl();

    Comp* SelectComp() const { return m_SelectComp; }
    /// The cells show their arrows while an arrow is selected.
    void SetSelectComp(Comp* comp);
    void DescribeBrush(std::string_view name, std::string_view detail, std::string_view hint);

    /// Null outside the grid.
    EBoard* GetEBoard(int index) const;
    EBoard* GetEBoard(int x, int y) const;
    void CreateCells();
    /// Shows `CSD`, without changing what it would play like.
    void SetStage();
    void TextInfoUpdate();

    void ToggleBoxSave();
    void ToggleBoxLoad();
    /// Gives a group of spawn toggles, named by its `TOGGLE_TYPE`, the state of its select-all toggle. Only a press
    /// moves a select-all toggle: it does not follow its group.
    void clickAllCheckToggle(int type);

    // The commands. Each says on screen why it failed, and then leaves the painted stage as it is.

    /// Takes the stage's file; failing that, the archive's record; failing that, a new one.
    void LoadStage();
    /// Refuses a stage that the game could not build.
    bool SaveStage();
    /// Saves, and starts the stage. One that has no moves or no goals yet is lent some.
    void PlayGame();
    /// Replaces the file at once.
    void NewStage();
    void RandomStage();
    /// Turns panels, pieces and focus marks a quarter clockwise.
    void RotStage();
    /// Does the same for the arrows.
    void RotStage_Drop();
    /// Where a cell goes in such a turn.
    static int RotIdx(int index);

    void Destory_Scene();

    // For controls to be bound to; neither has anything to do.
    void SelectDataSet() {}
    void YellowPoint() {}

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindToggles();
    void FollowToggleSwitch();
    void ShowRules();
    static void FitCamera();

    bool Write(const Stage& record);
    std::string FileName() const;
    /// Good news goes away by itself; a complaint stays until the next message.
    void Announce(std::string_view news);
    void Complain(std::string_view reason);

    Comp* m_SelectComp = nullptr;
    std::vector<Toggle*> m_selectAll;  ///< By `TOGGLE_TYPE`.
    Text* m_notice = nullptr;
    bool m_fileIsDamaged = false;  ///< It may hold a designer's work and one slip of the hand, so it is not saved over.
};

}  // namespace game
