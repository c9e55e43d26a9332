/*
 * Takes a stage from its record to a filled board, and clears it away again. The ways to start a
 * stage meet in `StartGame(Stage)`, which abandons the running stage before it sets up the next.
 * `AbandonStage` stops the running work and empties the cells, but the cells themselves are made
 * once and serve every stage. In between, `Update` drives the current step frame by frame.
 */
#include "match/MatchManager.h"

#include "abilities/outline/Border.h"
#include "board/GravityDisplayer.h"
#include "board/ItemManager.h"
#include "core/GameManager.h"
#include "core/RewardBox.h"
#include "core/Settings.h"
#include "core/pool/ObjectPool.h"
#include "core/save/StageSaveData.h"
#include "core/sound/SoundManager.h"
#include "core/stage/DataManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Sprite.h"
#include "engine/time/Environment.h"
#include "match/MissionManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/map/StageItemManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/NoticeWindow.h"
#include "screens/windows/stage/MissionWindow.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/store/InAppPurchaser.h"

namespace game {
namespace {

constexpr int kStagesPerBackground = 10;
constexpr int kLastOpeningTutorialPage = 10;
constexpr int kStageUnavailableText = 290;

PerEngine<std::map<int, Stage>> substitutes;

// A substitute wins whatever the `set`. It is returned as a copy, so the start can move the record
// away and the stage can still be played again.
std::optional<Stage> FindStage(int stage, int set) {
    const auto substitute = substitutes->find(stage);
    return substitute != substitutes->end() ? substitute->second : DataManager::LoadStage(stage, set);
}

}  // namespace

REGISTER_COMPONENT(MatchManager);

void MatchManager::Configure(const Props& props) {
    props.Read("Board_Template", Board_Template);
    props.Read("m_backSprite", m_backSprite);
}

void MatchManager::OnCreate() {
    const Settings::Scene& scene = Settings::Current().scene;
    m_DataSet = scene.dataSet;
    MaxComboCnt = scene.maxComboCnt;
    ShowScoreText = scene.showScoreText;
    IsSpecialItemEx = scene.isSpecialItemEx;
    DoSwitchInMatching = scene.doSwitchInMatching;

    m_gameField = &node().Child("field");
    m_border = &node().Child<Border>("outline");
    m_Background = &node().Child<SpriteRenderer>("background");
    m_BackgroundParticle = &node().Child<ParticleSystem>("motes");
}

void MatchManager::OnEnable() {
    GameManager::ResolutionChange->Subscribe(this, [this] { SetBackgroundSize(); });
}

void MatchManager::OnDisable() {
    GameManager::ResolutionChange->Unsubscribe(this);
}

// `SetBackgroundSize` reads the camera through `m_gameMgr`, so the managers are looked up before
// it runs. The scene may lack a reward box, which is why `StartGame` tests for one.
void MatchManager::OnFirstFrame() {
    BuildSteps();
    m_gameMgr = GameManager::Instance();
    m_itemMgr = ItemManager::Instance();
    m_missionMgr = MissionManager::Instance();
    m_uiThree = UI_ThreeMatch::Instance();
    m_RewardBox = Engine::Current().SceneRoot().GetInChildren<RewardBox>();
    BoardCreate();
    SetBackgroundSize();
}

// Appends the cells in index order, which `GetBoard` relies on: index 10 is column 1 of row 1. It
// must run only once, as nothing here empties the list.
void MatchManager::BoardCreate() {
    for (int index = 0; index < MatchDefine::CellCount; ++index) {
        m_ListBoard.push_back(ObjectPool::Instance()->GetObject<Board>(Board_Template, *m_gameField));
    }
}

void MatchManager::Update() {
    WatchHints();
    if (m_Step) m_Step->Step_Process();

    // While the skip offer shows, a click anywhere takes it. Hiding the offer at once makes one
    // click count once.
    if (m_uiThree->m_MatchPause->IsActive() && Engine::Current().input().WasPressed(Key::MouseLeft)) {
        MatchPause = true;
        m_uiThree->m_MatchPause->SetActive(false);
    }
}

void MatchManager::OnApplicationPause(bool paused) {
    // Coming back does not set the flag again, so a stage that was paused stays out of the play
    // time log until the next start.
    if (paused) IsPlaytimeChk = false;
}

void MatchManager::SubstituteStage(int stage, Stage record) {
    (*substitutes)[stage] = std::move(record);
}

// Always takes the record from set 0, while `StartGame()` uses the scene's set and the current
// stage number. The windows close first because the start itself opens the mission window.
void MatchManager::StartGame(int stage) {
    m_StageIndex = stage;
    WindowManager::Instance()->CloseAll();
    StartFromArchive(0);
}

void MatchManager::StartGame() {
    StartFromArchive(m_DataSet);
}

void MatchManager::StartFromArchive(int set) {
    if (std::optional<Stage> record = FindStage(m_StageIndex, set)) return StartGame(std::move(*record));

    EndGame();
    if (auto* notice = WindowManager::Instance()->Open<NoticeWindow>(WindowIds::notice_window)) {
        notice->notice_setting(TableDataManager::Instance()->GetLocalizeText(kStageUnavailableText));
    }
}

void MatchManager::StartGame(Stage record) {
    StageItemManager::Instance()->NowPlayStage = m_StageIndex;
    // The old stage has to go before `m_CSD` is replaced and the cells are filled, or its routines
    // would go on working on the new board.
    AbandonStage();
    SoundManager::Instance()->PlayBGM(Random::Looks().CoinFlip() ? "play_bgm1" : "play_bgm2");

    // `emplace` destroys the old stage first. As `record` is a separate object, a caller may even
    // pass the contents of `m_CSD` to play the stage again. Moves spent later change only this
    // copy.
    Stage& stage = m_CSD.emplace(std::move(record));
    // Such a stage does not use the directions in its record; they are cleared before
    // `CreateGravity` makes its own.
    if (!stage.isUseGravity) {
        stage.DropDirs.clear();
        stage.CreateGravity();
    }
    StepInit();
    VariableInit();
    m_itemMgr->Init();
    m_uiThree->UI_Init();
    m_missionMgr->MissionSetting(stage);
    MissionPopupSetting(stage);
    StageSetting();
    CrazyLevelSetting();

    m_gameField->SetActive(true);
    BoardSetting(stage);
    PanelSetting(stage);
    ItemSetting(stage);
    BoardPosionSetting();
    if (m_RewardBox) m_RewardBox->ReStart();
    GravityDisplayer::ClearData();
    // `VariableInit` has left the state at `Playing`. The switch waits until the cells, panels and
    // pieces are in place.
    SetMatchState(MatchState::PrepareGame);

    IsPlaytimeChk = true;
    GameStartTime = Engine::Current().environment().SecondsSinceStart();
    AnalyticsManager::Instance()->LogEvent_Enter(m_StageIndex, SavedStage().m_totalPlayCnt);
    ObjectPool::Instance()->ClearPool();
    Engine::UnloadUnusedAssets();
    if (auto* purchaser = InAppPurchaser::Instance()) purchaser->PopNoti();
}

void MatchManager::EndGame() {
    AbandonStage();
    m_gameField->SetActive(false);
    if (m_gameMgr->isPlayFromEditor) return GoToEditor();
    m_gameMgr->SetGameState(GAMESTATE::WorldMap);
}

/// Ends all that the stage has started, wherever it has got to, and takes back all that it has put on show.
void MatchManager::AbandonStage() {
    TutorialManager::Instance()->Abandon();
    // The HUD and the pool run work on nodes of their own, so each is cancelled separately. All of
    // it stops before the cells are emptied, so that no routine carries on with a piece that is
    // gone.
    node().CancelWork();
    m_uiThree->node().CancelWork();
    ObjectPool::Instance()->node().CancelWork();

    for (Board* cell : m_ListBoard) {
        cell->ItemDestroy();
        cell->PanelDestroy();
    }
    Board::Clear();
    Board::SpecialPanelDestory();
    ObjectPool::Instance()->Restore_All();
}

// A cancelled routine never reaches the lines that undo its flags and counts, so they are reset
// here. `CreateBonusItem`, for one, raises `CreateCnt` and lowers it 0.2 seconds later; a count
// left at 1 would keep the next bonus time waiting for ever.
void MatchManager::OnWorkCancelled() {
    m_Step = nullptr;
    m_StepType = StepType::Wait;
    m_MatchState = MatchState::PrepareGame;
    isSwitching = false;
    SpecialEffect = false;
    MatchPause = false;
    IsShowComboText = false;
    CreateCnt = 0;
    m_HintBoard = -1;
    Board::ListSeed->clear();
    *Board::IsTutorialSeed = false;
    HintInit();
    FocusInit();
}

void MatchManager::VariableInit() {
    m_TouchState = TouchState::Switching;
    m_MatchState = MatchState::Playing;
    m_StepType = StepType::Wait;
    // Drops the listeners of the last stage, so whoever wants the new stage's moves must subscribe
    // after this point.
    SwitchingApply->Clear();
    CountineFail = 0;
    GameScore = 0;
    BonusComboCnt = 1;
    ComboCnt = 1;
    m_uiThree->ScoreUpdate(0);
    FocusInit();
    HintInit();
    SpecialEffectBurstCount = 0;
    SpecialEffect = false;
    MatchPause = false;
    *BaseStep::isItemStep = false;
    m_uiThree->m_MatchPause->SetActive(false);
}

void MatchManager::GoToEditor() {
    Engine::Current().LoadScene("EditorMode");
}

void MatchManager::MissionPopupSetting(const Stage& record) {
    auto* briefing = WindowManager::Instance()->Open<MissionWindow>(WindowIds::mission_window);
    if (briefing) briefing->MissioninfoSetting(record);
}

bool MatchManager::TutorialCheck() {
    // A tutorial insists on moves that an edited board may not have.
    if (m_DataSet != 0 || m_gameMgr->isPlayFromEditor || IsLostForGood()) return false;
    return TutorialManager::Instance()->Tutorial_Start(m_StageIndex, 0, kLastOpeningTutorialPage);
}

void MatchManager::SetBackground(int stageIndex) {
    // Stages 1 to 10 give 0 and stage 11 gives 1; numbers below 1 also give 0. The pictures then
    // repeat: with three of them, stage 31 gives 3 and shows the first again. There must be at
    // least one, since the list's size is the divisor.
    const int decade = std::max(0, (stageIndex - 1) / kStagesPerBackground);
    m_Background->sprite = m_backSprite[decade % std::ssize(m_backSprite)];
    // The groups are matched to the picture by name, so renaming a sprite or a group hides its
    // decorations.
    for (Node* group : node().Child("garden/decorations").Children())
        group->SetActive(group->name == m_Background->sprite->name);
    SetBackgroundSize();
    m_uiThree->SetBackground(stageIndex);
}

/// The picture fills the board camera's view exactly, whatever the screen's shape.
void MatchManager::SetBackgroundSize() {
    const Vec2 view = m_gameMgr->m_matchCamera->View().Size();
    m_Background->size = view;
    m_BackgroundParticle->settings.box = view;
}

}  // namespace game
