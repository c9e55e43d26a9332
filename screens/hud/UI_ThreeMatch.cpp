/*
 * Sets up the stage display and shows its short notices. OnCreate looks up the nodes and calls the
 * Bind methods, and the rest relies on it having run. UI_Init then returns boosters, icons, ad
 * button and banner to their starting state for a stage. Notices and combo praise are pooled
 * templates that Spawn places on the overlay panel. When the display goes down, OnDisable clears
 * the icons in flight and hides the top banner, and OnWorkCancelled resets what interrupted
 * animations left halfway.
 */
#include "screens/hud/UI_ThreeMatch.h"

#include "core/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/hud/GoalItem.h"
#include "screens/map/BackgroundManager.h"
#include "screens/widgets/text/ComboText.h"
#include "services/ads/AdManager.h"

namespace game {

REGISTER_COMPONENT(UI_ThreeMatch);

void UI_ThreeMatch::Configure(const Props& props) {
    if (const Props* targets = props.Find("tutorialTargets")) {
        for (const Props& entry : targets->Items()) {
            List_Tutorial_Target.push_back({entry.At(0).As<int>(), entry.At(1).As<int>(), entry.At(2).As<int>(),
                                            &node().Child(entry.At(3).As<std::string>())});
        }
    }
}

void UI_ThreeMatch::OnCreate() {
    m_threeMatchObject = &node().Child("display");
    m_topPoint = &node().Child("top_point");
    m_bottomPoint = &node().Child("bottom_point");
    m_objPanel = &node().Child("overlay");
    // This child is optional: the pointer stays null in a template without it, and its users check
    // for that.
    m_StageClear = node().FindChild("stage_clear");
    m_MatchPause = &node().Child("skip");
    m_stageText = &node().Child<Text>("stage_number");
    m_listGoalItem = node().GetAllInChildren<GoalItem>();
    BindMoves();
    BindScore();
    BindBoosters();

    m_editStartButton = &node().Child<Button>("edit_start");
    m_editEndButton = &node().Child<Button>("edit_end");
    m_editStartButton->node().SetActive(false);
    m_editEndButton->node().SetActive(false);

    m_adBtn = &node().Child<Button>("ad_button");
    m_adBtn->clicked.Subscribe(this, [this] { AdClick(); });
    DrawAdRewardItem();
}

void UI_ThreeMatch::OnFirstFrame() {
    const auto prewarm = [](const Template* source, int count) {
        ObjectPool::Instance()->CreatePool(source, count);
        ObjectPool::Instance()->KeepWarm(source);
    };
    constexpr int kGoalIcons = 10, kScoreTexts = 90;
    prewarm(PF_MissionItem, kGoalIcons);
    // Score texts get a pool only when the match shows them at all.
    if (MatchManager::Instance()->ShowScoreText) prewarm(PF_ScoreText, kScoreTexts);
}

void UI_ThreeMatch::OnDisable() {
    ClearMissionItemAnim();
    if (AdManager* ads = AdManager::Instance()) ads->Banner_Top_Hide();
}

// The tweens and routines that would have put these back have just been dropped.
void UI_ThreeMatch::OnWorkCancelled() {
    for (Node* shown : {m_StageClear, m_MatchPause, m_movePlusAni}) {
        if (shown) shown->SetActive(false);
    }
    m_moveCountText->node().scale = Vec2(1);
    for (GoalItem* slot : m_listGoalItem) slot->node().scale = Vec2(1);
    for (Node* plus : m_cashItemPlus) plus->scale = Vec2(1);
    for (Text* label : m_cashItemLabels) label->node().scale = Vec2(1);
}

void UI_ThreeMatch::StartUI() {
    m_threeMatchObject->SetActive(true);
}

void UI_ThreeMatch::EndUI() {
    m_threeMatchObject->SetActive(false);
}

void UI_ThreeMatch::UI_Init() {
    // Has to come before the updates below, because CashItemUpdate reads the covers set here to
    // tell locked boosters from unlocked ones.
    CashItemInit();
    for (int booster = 0; booster < kBoosterCount; ++booster) CashItemUpdate(booster);
    m_cashUseCnt.fill(0);
    OnClickItemBlock();
    ClearMissionItemAnim();
    SetAdBtn(false);
    MovesAnimationSetting(false);

    AdManager::Instance()->Init();
    // The old routine is stopped first, so that a stage reset never leaves two of them asking for
    // the banner. An ad-free game starts none.
    m_bannerRoutine.Stop();
    if (!GameManager::Instance()->m_GameData->IsAdFree()) m_bannerRoutine = StartRoutine(Co_Banner());
}

// The decorations stand behind the board, so they are part of its tree and not of the interface.
void UI_ThreeMatch::SetBackground(int /*stageIndex*/) {
    // The lookup is kept once it succeeds, and is tried again on the next call as long as nothing
    // was found.
    if (!m_backgroundManager) m_backgroundManager = MatchManager::Instance()->node().GetInChildren<BackgroundManager>();
    if (m_backgroundManager) m_backgroundManager->CheckBackground();
}

Node& UI_ThreeMatch::Spawn(const Template* source) {
    Node& instance = ObjectPool::Instance()->GetObject(source, *m_objPanel);
    // A pooled instance may still have the scale at which its last use ended.
    instance.scale = Vec2(1);
    return instance;
}

bool UI_ThreeMatch::SetComboText(int combo) {
    constexpr int kFirstPraised = 4;
    constexpr std::array kJingles{"compose_well_done", "compose_perfect", "compose_victory",
                                  "compose_fantastic", "compose_amazing", "compose_follow me"};
    if (combo < kFirstPraised || !m_UseComboText) return false;

    // Combo 4 gives word 0 and combo 9 gives word 5, the last one; a combo of 12 would give 8 and
    // is held at 5.
    const int word = std::min<int>(combo - kFirstPraised, kJingles.size() - 1);
    Spawn(PF_ComboText).Require<ComboText>().Play(word);
    SoundManager::Instance()->PlayEffect(kJingles[word]);
    return true;
}

void UI_ThreeMatch::SetShuffling() {
    Spawn(PF_ShufflingText);
}

void UI_ThreeMatch::SetBonusTime() {
    Spawn(PF_BonusTime);
}

Routine UI_ThreeMatch::StageClearEvent() {
    constexpr float kStillBannerTime = 3;
    if (!m_StageClear) co_return;

    m_StageClear->SetActive(true);
    Animator* animator = m_StageClear->GetInChildren<Animator>();
    const Clip* clip = animator ? animator->State() : nullptr;
    // The notice stays for the length of its clip, or for 3 seconds when there is no animator or
    // no clip.
    co_await Seconds(clip ? clip->length : kStillBannerTime);
    m_StageClear->SetActive(false);
}

}  // namespace game
