#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/Board.h"
#include "core/Prelude.h"
#include "core/stage/Stage.h"
#include "match/steps/BaseStep.h"

namespace game {

class Border;
class GameManager;
class MissionManager;
class RewardBox;
struct StageSaveData;

/// The match controller. It owns the 81 cells and the steps that resolve a move, sets a stage up from its record, turns
/// the player's gestures into moves, and sees the stage through to its result. Its node is the root of everything on
/// the board, so cancelling that node's work ends all that a stage has started.
///
/// Template keys: `Board_Template`, `m_backSprite`.
class MatchManager final : public Component, public SingleInstance<MatchManager> {
public:
    static constexpr int MaxShuffleTryCount = 999;

    /// Raised once for each move that is spent. Emptied at every stage start.
    static inline PerScene<Event<>> SwitchingApply;

    // The scene's switches, from `Settings`.
    int m_DataSet = 0;
    int MaxComboCnt = 5;  ///< The number of combo sounds.
    bool ShowScoreText = true;
    bool IsSpecialItemEx = true;      ///< Special pieces fire when tapped or swapped, and empty cells take drags.
    bool DoSwitchInMatching = false;  ///< Moves are accepted during a cascade too.

    Node* m_gameField = nullptr;  ///< The parent of the cells and the pieces.
    BoardList m_ListBoard;        ///< Column X of row Y is entry X + 9 * Y.
    BoardList m_ListDropStart;    ///< Where each refill begins: the downstream ends of the feed chains.
    BoardList m_ListDropHead;     ///< Where pieces enter the board.
    int TopEmptyCnt = 0;          ///< Rows of nothing but holes above the used part of the board,
    int BottomEmptyCnt = 0;       ///< and below it.

    int m_StageIndex = 0;
    std::optional<Stage> m_CSD;  ///< The stage in play, or played last. Its `limit_Move` is the moves left.
    std::vector<ColorType> m_AppearColor;
    int m_CrazyColorProb = 0;  ///< In tenths: how often a draw leaves out the last of `m_AppearColor`.

    MatchState m_MatchState = MatchState::Playing;
    TouchState m_TouchState = TouchState::Switching;
    StepType m_StepType = StepType::Wait;
    BaseStep* m_Step = nullptr;  ///< None until a stage's play begins, and after it is left.

    int GameScore = 0;
    int ComboCnt = 1;
    int BonusComboCnt = 1;
    int CountineFail = 0;             ///< Fails so far in this stage; chooses the continue that is offered.
    bool isSwitching = false;         ///< A move is being shown.
    bool SpecialEffect = false;       ///< An ability runs: nothing falls or matches, and moves are refused.
    int SpecialEffectBurstCount = 0;  ///< The abilities stack enlarged pieces in depth by it.
    bool MatchPause = false;          ///< The player has skipped bonus time.
    int CreateCnt = 0;                ///< Bonus pieces that have yet to appear.
    bool IsShowComboText = false;
    bool IsPlaytimeChk = false;  ///< The stage's play time is fit to be logged.
    double GameStartTime = 0;    ///< Real seconds since the game started, when this stage started.

    bool m_IsFocus = false;
    bool m_HintOffer = false;
    int m_HintBoard = -1;  ///< Where the hint search begins among its candidates; -1 draws that anew.
    std::vector<Handle<Item>> List_FocusItem;
    std::vector<Handle<Item>> List_HintItem;  ///< The piece to move is last.

    // A stage's life (MatchManager.cpp)

    /// From now on, in any scene of this engine, that stage number stands for `record` and not for the archive's.
    static void SubstituteStage(int stage, Stage record);
    /// Closes all windows and starts the stage. Without a valid record it returns to the map with a notice.
    void StartGame(int stage);
    /// Starts `record`, which has passed `FindStageFault`, as stage `m_StageIndex`.
    void StartGame(Stage record);
    void StartGame();
    void EndGame();
    void GoToEditor();
    void SetBackground(int stageIndex);
    void MissionPopupSetting(const Stage& record);
    /// Starts the stage's tutorial; false when it has none.
    bool TutorialCheck();
    void VariableInit();
    std::string GetStageText() const { return std::to_string(m_StageIndex); }

    // The step machine (MatchManagerSteps.cpp)

    void StepInit();
    void SetMatchState(MatchState state);
    /// The step's `Step_Play` runs inside this call, and may itself set the next step.
    void SetStep(StepType step);
    void SetTouchState(TouchState state) { m_TouchState = state; }
    template <class Step>
    Step& GetStep(StepType step) const {
        return dynamic_cast<Step&>(*m_DicStep.at(step));
    }

    /// Null outside the grid.
    Board* GetBoard(int x, int y) const {
        const bool inside = x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
        return inside ? m_ListBoard[x + MatchDefine::MaxX * y] : nullptr;
    }

    // Colours (MatchManagerColors.cpp)

    ColorType GetRandomColor() const;
    void SetBonusTimeRandomColor();
    /// Eases a stage that keeps being failed, by making a colour that no goal needs rarer or absent.
    void CrazyLevelSetting();

    // A stage's outcome (MatchManagerOutcome.cpp)

    void StageFailCount(bool isfail);
    /// Counts the play in the stage's saved record, and logs how it went.
    void Analytics_GameEnd(bool isClear);
    void PlayTimeCheck();

    // Board set-up (MatchManagerSetUp.cpp, MatchManagerChains.cpp)

    /// Centres the used part of the board between the display's two anchors.
    void BoardPosionSetting();
    void ConveyerBeltAddSetting();
    void ItemSetting(const Stage& record);
    /// One pass of recolouring against matches that stand at the start. True when it changed something.
    bool MatchsCheckAndChange(const Stage& record);
    void GetBoardDropStartSetting();
    void GetGravitySetting();
    /// Chain starts for a board whose every column is fed from above.
    void DropStartSetting();
    /// Whether every cell of column `x` holds a piece.
    bool CheckDropEnd(int x, int y) const;
    static ConveyerBeltPanel* GetNextCoveyerBelt(const ConveyerBeltPanel* belt);

    /// The cells that are open to a burst and hold a piece of that class.
    template <class T>
    BoardList GetItemBoards() const {
        return OpenCells([](const Board& cell) { return dynamic_cast<T*>(cell.m_item) != nullptr; });
    }
    /// The cells that are open to a burst and have a panel of that class.
    template <class T>
    BoardList GetPanelBoards() const {
        return OpenCells([](const Board& cell) { return cell.GetPanel<T>() != nullptr; });
    }

    // Moves (MatchManagerMoves.cpp). A request that cannot be met now is ignored.

    /// Swaps two neighbours; `a` is the one that the player dragged.
    void Switching(Item* a, Item* b);
    /// Drags a piece into the empty cell beside it.
    void Switching(Item* a, Board* b);
    void ClickItem(Item* a);
    bool FiresWhenMoved(const Item& item) const;
    /// Bursts those of the cells that the match test has marked.
    void MatchBrust(const BoardList& boards);

    // Possible moves and the shuffle (MatchManagerShuffle.cpp). For a list of all moves, see Move.h.

    /// True when no move is possible. One that makes only a square does not count.
    bool ShufflingCheck() const;
    int GetCanSwitchingCount(const Board* bd) const;
    /// The neighbours with which a swap makes a line or, failing that, a combination.
    static BoardList GetCanSwitching(const Board* bd);
    /// Whether a piece that arrives in `bd` from the side `exception` completes a line.
    static bool IsPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception);
    static bool IsPossibleCombin(const Board* a, const Board* b);
    void Shuffling() { StartRoutine(Co_Shuffling()); }
    /// The shuffle's recolouring, unseen, if the board needs it.
    void Start_Shuffling();

    // Hints and focus cells (MatchManagerHints.cpp)

    /// Once a frame: shows a hint when the player has been idle for `time` seconds.
    void HintOffer(float time);
    /// Shows a fresh hint at once.
    void HintOffer();
    void HintInit();
    void HintTimeInit() { m_HintTime = 0; }
    bool HintContainsItem(const Item* item) const;
    void FocusShow();
    /// Makes the pieces' cells the stage's focus cells, and shows them.
    void FocusShow(std::span<Item* const> items);
    void FocusInit();
    bool FocusContainsItem(const Item* item) const;
    /// Whether the cells hold exactly the focus pieces.
    bool CompFocusItem(const BoardList& cells) const;
    void ShowGravity();

    // The hint search (MatchManagerHintSearch.cpp). Each search leaves the hint's cells in `hintbds`, the piece to move
    // last, and gives the way it moves. With `focusItem`, only a hint made of exactly the focus pieces counts.

    const BoardList& GetHintBoard(SQR_DIR& direction);
    /// A move of `bd` that joins `countX` pieces in a row or `countY` in a column; with `cheackY`, both.
    SQR_DIR GetHintBoard(Board* bd, int countX, int countY, bool cheackY, bool focusItem);
    SQR_DIR GetHintBoard2x2(Board* bd, bool focusItem);
    void GetHintBoardCombin(Board* bd, SQR_DIR& direction, bool focusItem);
    SQR_DIR AddHintBoardCombin(Board* bd, SQR_DIR dir, bool focusItem);
    /// The runs that a piece would join if it arrived in `bd` from the side `exception`.
    static BoardList GetPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception, int countX, int countY,
                                      bool cheackY);
    /// Adds the run that leaves `bd` in one direction.
    static void GetHintBoard(const Board* bd, SQR_DIR sqr_dir, ColorType color, BoardList& countedItem);
    /// Adds the runs to both sides of that direction, and then the one along it.
    static void GetHintBoard2x2(const Board* bd, SQR_DIR sqr_dir, ColorType color, BoardList& countedItem);

    // Score and rewards (MatchManagerRewards.cpp)

    /// Adds to the score, and shows the amount over `board`, if any, in the style of that colour's number.
    void ScoreTextShow(int score, const Board* board, int color);
    void ComboPlus(bool sound);
    /// Ends a cascade's combo, with praise for a long one.
    void ComboText();
    /// Any cell with a plain piece that is open to a burst; null when there is none.
    Board* GetNormalItemBoard() const;
    /// Up to `cnt` different ones that are at rest.
    BoardList GetNormalItemBoards(int cnt) const;
    /// The first cell with a special piece that can be fired.
    Board* GetSpecialItem() const;
    // Start these routines on the controller.
    Routine Continue_BonusItem(int itemCount, Action complete);
    Routine AdReward_Item(int item);
    Routine Co_CreateSpecailItem(Board* board, ItemType type, ColorType color);

    // Bonus time (MatchManagerBonusTime.cpp)

    void BonusTime() { StartRoutine(Co_BonusTime()); }
    /// Offers to skip the rest.
    void EnableMatchPause();
    Routine CreateBonusItem(Board* board, int truckbonus = 0);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void Update() override;
    void OnWorkCancelled() override;
    void OnApplicationPause(bool paused) override;

private:
    enum class MoveKind { Swap, Combination, Tap, Drag };
    enum class HintShape { Five, Cross, Four, Square, Three, Combination };

    static bool IsOpen(const Board& cell) { return cell.IsPanelItemExist() && cell.IsPanelItemBrust(); }
    template <class Test>
    BoardList OpenCells(Test test) const {
        BoardList cells;
        for (Board* cell : m_ListBoard) {
            if (IsOpen(*cell) && test(*cell)) cells.push_back(cell);
        }
        return cells;
    }

    void BuildSteps();
    void BoardCreate();
    void StartFromArchive(int set);
    void AbandonStage();
    void SetBackgroundSize();

    void StageSetting();
    bool TryCrazyLevelColor(ColorType color) const;
    std::optional<ColorType> SpareColor() const;

    StageSaveData& SavedStage() const;
    bool IsLostForGood() const;
    void LogClear(int clears, int plays) const;
    void OnStageCleared();
    void OnStageFailed();

    void BoardSetting(const Stage& record);
    void PanelSetting(const Stage& record);
    void GenerateNewItems(const Stage& record);
    Routine RegenMatches(Stage record);
    static BoardList FindListDropBoards(Board* board, BoardList& path);
    static bool IsCheckSameDirection(const Board& board, const Board& neighbour);

    bool AcceptsMoveOf(const Item& item) const;
    void BeginMove(const Item* a, const Item* b);
    bool MatchesIn(Board& cell) const;
    void MarkMoved(Board& cell) const;
    static void LookAgainAfterReturn(std::initializer_list<Board*> cells);
    Routine Co_Switching(Handle<Item> a, Handle<Item> b);
    Routine Co_Swap(Handle<Item> a, Handle<Item> b);
    Routine Co_Combine(Handle<Item> a, Handle<Item> b, bool firesFromA);
    Routine Co_Drag(Handle<Item> a, Board* to);
    void SpendMove(MoveKind kind, Item* a, Item* b);

    bool RecolorUntilMovable();
    void FailForWantOfMoves();
    Routine Co_Shuffling();

    void WatchHints();
    bool FindHint(Board* bd, std::initializer_list<HintShape> shapes, SQR_DIR& direction, bool focusItem);
    bool FindPreferredHint(Board* bd, SQR_DIR& direction);
    BoardList HintCandidates();
    bool ConfirmHint(Board* bd, bool focusItem);

    Routine Co_PlaceReward(ItemType type);
    Routine Co_BonusTime();
    Routine Co_AnnounceBonusTime();
    Routine Co_SpendMovesOnBonuses(int& remain);
    Routine Co_AllBrustSpecialPiece();
    Routine Co_UpdateBonusScore(int remain_MoveCnt);

    GameManager* m_gameMgr = nullptr;
    ItemManager* m_itemMgr = nullptr;
    MissionManager* m_missionMgr = nullptr;
    UI_ThreeMatch* m_uiThree = nullptr;
    RewardBox* m_RewardBox = nullptr;
    Border* m_border = nullptr;
    SpriteRenderer* m_Background = nullptr;
    ParticleSystem* m_BackgroundParticle = nullptr;
    std::vector<const Sprite*> m_backSprite;  ///< One serves ten stages.
    const Template* Board_Template = nullptr;
    std::map<StepType, std::unique_ptr<BaseStep>> m_DicStep;

    RoutineHandle m_skipOffer;
    float m_HintTime = 0;
    std::array<SQR_DIR, 4> m_HintDirList{SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT};
    BoardList hintbds;
    std::vector<Handle<Node>> m_hintMarks;
    std::vector<Handle<Node>> m_focusMarks;
};

}  // namespace game
