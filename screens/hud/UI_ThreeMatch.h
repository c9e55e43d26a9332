#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Enums.h"
#include "screens/UI_Base.h"

namespace game {

class BackgroundManager;
class Board;
class GoalItem;
class MissionItem;
class RotateLoop;
class ScaleLoop;
struct MissionInfo;

/// An element of the display that a tutorial page may cut out of its dimming.
struct TutorialTarget {
    int Stage = 0;
    int Page = 0;
    int Index = 0;
    Node* Obj = nullptr;
};

/// The screen on which a stage is played, and its heads-up display: moves, goals, score, boosters, and a panel for
/// whatever floats over the board. The match engine tells it what to show; it changes the game only through a booster
/// or the advertisement's bonus piece.
///
/// Template key: `tutorialTargets`, a list of [stage, page, index, node name].
class UI_ThreeMatch final : public UI_Base, public SingleInstance<UI_ThreeMatch> {
public:
    static constexpr int kBoosterCount = 3;

    /// The board is centred between these two.
    Node* m_topPoint = nullptr;
    Node* m_bottomPoint = nullptr;
    /// Dims all but the board while a booster or a jelly-mon waits for its cell.
    Node* m_Block = nullptr;
    /// The tap-to-skip overlay of bonus time. The match controller shows and hides it.
    Node* m_MatchPause = nullptr;
    /// Booster scenes played to their end in this stage, by `CashItem`.
    std::array<int, kBoosterCount> m_cashUseCnt{};
    /// A `CashItem`.
    int SelectCashItem = -1;
    bool m_UseComboText = true;
    std::vector<TutorialTarget> List_Tutorial_Target;
    /// Puts up the top banner once it can. A stage reset starts it afresh.
    RoutineHandle m_bannerRoutine;

    UI_ThreeMatch() : UI_Base(GAMESTATE::ThreeMatch) {}

    void StartUI() override;
    void EndUI() override;
    /// Puts the display back as a stage finds it.
    void UI_Init();
    void SetBackground(int stageIndex);

    // Moves

    /// A new number appears at the end of a short pulse.
    void MoveCountSetting(int cnt, bool infinite);
    void MoveWarning();
    void MovePlusAni(int conut, Action endCall);

    // Score

    void ScoreUIInit();
    /// Counts up to the new total; 0 puts the stars out.
    void ScoreUpdate(int score);
    /// Floats a number over a point of the board. `type` is the `ColorType` of the piece that scored.
    void ScoreText(int Score, Vec3 position, int type);

    // Notices

    /// Whether the combo earned a word of praise.
    bool SetComboText(int combo);
    void SetShuffling();
    void SetBonusTime();
    Routine StageClearEvent();

    // Goals

    void MissionInit(std::span<const MissionInfo> goals);
    void MissionUpdate(int index, const MissionInfo& info);
    /// Flies the goal's icon from `target` to slot `index` and calls `action` when it lands. Icons that leave together
    /// count `sequence` up from 0, and each is slower than the one before.
    Routine GetMissionItemAnim(Handle<Node> target, int index, MissionKind kind, int sequence, bool scale,
                               Action action);
    Routine GetMissionItemAnim_Stele(Handle<Node> target, int index, MissionKind kind, int sequence, bool scale,
                                     int steletype, Action action);
    /// Icons in the air vanish and never land.
    void ClearMissionItemAnim();

    // Boosters

    /// The pause button or a booster's, told apart by the node's name.
    void ButtonClick(const Node& button);
    /// Applies the selected booster.
    void CashItemUse(Board* board);
    void CashItemUpdate(int index);
    void TutorialCashItemInit(int index);
    void JellyMon_Select(bool var);
    /// Drops the booster or jelly-mon that waits for its cell.
    void OnClickItemBlock();

    // The advertisement's bonus piece

    /// The button shows only if an advertisement is ready.
    void SetAdBtn(bool bActive);
    void AdClick();

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnWorkCancelled() override;

private:
    template <class T>
    using PerBooster = std::array<T*, kBoosterCount>;

    /// An instance of the template on the overlay panel.
    Node& Spawn(const Template* source);

    void BindMoves();
    void MovesAnimationSetting(bool useFast);
    void MoveWarning_Sound();

    void BindScore();
    void ScoreFillAmountToPosition(float fillAmount, Node& target, bool bOffset);
    void ShowScore(float value);
    void SetStar(Node& star);

    MissionItem& LaunchIcon(const Node& target, std::string_view spriteName);
    /// The path bends towards a point `swing` world units right of the middle of the screen.
    Routine Co_Fly(Handle<MissionItem> icon, int index, float swing, float speed, Action action);

    void BindBoosters();
    void CashItemInit();
    void CashItemSelect(int c_item);
    void CashItemUseApply();
    /// Dims the display, but for booster `spared`, or lifts the dimming.
    void ShowBlock(bool show, int spared = -1);
    Routine C0_CashItemUse(Board* board, CashItem c_item);
    /// Plays the booster's animation over the cell, and then starts `ability`.
    Routine Co_BoosterScene(const Template* source, Board* board, Routine ability);
    static bool IsReadyForStrike();

    Routine ShowAd();
    void AdReward();
    void DrawAdRewardItem();
    /// Ends when the top banner is shown, or after the 101st look at one that is not ready. A banner that is ready but
    /// could not be shown is asked again, and costs no look.
    Routine Co_Banner();

    Node* m_threeMatchObject = nullptr;
    Node* m_objPanel = nullptr;
    Node* m_StageClear = nullptr;
    Text* m_stageText = nullptr;
    Button* m_editStartButton = nullptr;
    Button* m_editEndButton = nullptr;
    BackgroundManager* m_backgroundManager = nullptr;

    const Template* PF_MissionItem = &Template::Load("Templates/Hud/goal_icon");
    const Template* PF_ScoreText = &Template::Load("Templates/Hud/score_text");
    const Template* PF_ComboText = &Template::Load("Templates/Hud/praise");
    const Template* PF_ShufflingText = &Template::Load("Templates/Hud/notice_shuffle");
    const Template* PF_BonusTime = &Template::Load("Templates/Hud/notice_bonus_time");
    const Template* PF_MoveWarning = &Template::Load("Templates/Hud/notice_last_moves");
    const Template* PF_Cash_Hammer = &Template::Load("Templates/Hud/use_hammer");
    const Template* PF_Cash_Bomb = &Template::Load("Templates/Hud/use_bomb");
    const Template* PF_Cash_Thunder = &Template::Load("Templates/Hud/use_lightning");

    Text* m_moveCountText = nullptr;
    Image* m_infinity = nullptr;
    ScaleLoop* m_movesScale = nullptr;
    RotateLoop* m_movesRotate = nullptr;
    Node* m_movePlusAni = nullptr;
    Text* m_movePlusText = nullptr;

    Image* m_scoreBar = nullptr;
    Text* m_scoreText = nullptr;
    Node *m_score1 = nullptr, *m_score2 = nullptr, *m_score3 = nullptr;  ///< The marks on the bar.
    Node *m_star1 = nullptr, *m_star2 = nullptr, *m_star3 = nullptr;     ///< The lit stars on those marks.
    float Start1_Score_Percent = 0;
    float Start2_Score_Percent = 0;
    Tween m_tweenScore;
    float m_currentScore = 0;

    std::vector<GoalItem*> m_listGoalItem;
    std::vector<Handle<MissionItem>> m_loadedMissionItemTemps;

    PerBooster<Node> m_cashItem{};
    PerBooster<Node> m_cashItemImgs{};
    PerBooster<Node> m_cashItemCovers{};
    PerBooster<Node> m_cashItemPlus{};
    PerBooster<Text> m_cashItemLabels{};
    Node* m_jellyMonText = nullptr;

    Button* m_adBtn = nullptr;
    int m_adRewardItem = 0;
};

}  // namespace game
