/*
 * Loads a window from its template when it is first needed, then opens and closes it by switching
 * its node on and off. The windows that the back key reaches stand in `m_backWindowList` in order
 * of opening, with the topmost last. The back key and the dim layer both go by that list, so
 * opening and closing end with `BackgroundSetting`, which drops dead entries and moves the layer
 * beneath the top window.
 */
#include "screens/windows/WindowManager.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/EnumNames.h"
#include "engine/input/Input.h"
#include "match/MatchManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "services/ads/AdManager.h"

namespace game {
namespace {

bool IsAdShowing() {
    return AdManager::Instance() && AdManager::Instance()->IsShowAd();
}

bool IsTutorialRunning() {
    return TutorialManager::Instance() && TutorialManager::Instance()->isTutorial;
}

bool IsOnBoard() {
    return GameManager::Instance()->GetGameState() == GAMESTATE::ThreeMatch;
}

}  // namespace

REGISTER_COMPONENT(WindowManager);

bool WindowManager::IsActive(WindowIds id) const {
    const BaseWindow* window = GetWindow(id);
    return window && window->node().IsActive();
}

std::vector<BaseWindow*> WindowManager::OpenWindows() const {
    std::vector<BaseWindow*> open;
    for (const Node* child : m_windowRoot->Children()) {
        BaseWindow* window = child->Get<BaseWindow>();
        if (window && child->IsActive()) open.push_back(window);
    }
    return open;
}

void WindowManager::Close(BaseWindow* win) {
    if (!win) return;
    Deactivate(*win);
    SoundManager::Instance()->PlayEffect("popup");
    BackgroundSetting();
}

void WindowManager::CloseAll() {
    // `OpenWindows` returns a list of its own, so a `CloseCall` that opens or closes windows does
    // not upset this loop.
    for (BaseWindow* window : OpenWindows()) Deactivate(*window);
    BackgroundSetting();
}

void WindowManager::SetActive(Node* go, bool active) {
    if (go) go->SetActive(active);
}

void WindowManager::OnCreate() {
    m_windowRoot = &node();
    m_background = &node().Child("dim");
}

void WindowManager::Update() {
    if (Engine::Current().input().WasPressed(Key::Back)) OnBackKey();
}

void WindowManager::OnApplicationPause(bool pauseStatus) {
    // `exchange` yields the previous state, so only a real change from paused to running counts as
    // a return.
    if (std::exchange(isPause, pauseStatus) && !pauseStatus) OnResume();
}

BaseWindow* WindowManager::OpenWindow(WindowIds id, bool isPlayEff) {
    BaseWindow* window = GetWindow(id);
    if (!window) window = Load(id);
    if (!window) return nullptr;

    // The window may still be playing its closing animation. Left alone, it would go on ignoring
    // its buttons, and the end of the animation could close it again.
    window->CancelClose();
    window->node().SetActive(true);
    if (isPlayEff && !IsAdShowing()) SoundManager::Instance()->PlayEffect("popup");
    if (auto* backWindow = dynamic_cast<BackBaseWindow*>(window)) BringToTop(*backWindow);
    window->OnInit();
    // Comes after `OnInit`, so that windows which that call opens or closes are taken into
    // account.
    BackgroundSetting();
    return window;
}

BaseWindow* WindowManager::Load(WindowIds id) {
    const Template* source = Template::Find(fmt::format("ui/{}", EnumName(id)));
    if (!source) return nullptr;
    // Starts inactive, so that the window is first enabled by `OpenWindow` and not while it loads.
    // An instance without a `BaseWindow` is destroyed again and never listed.
    Node& instance = source->InstantiateInactive(*m_windowRoot);
    BaseWindow* window = instance.Get<BaseWindow>();
    if (window)
        m_windowList[id] = window;
    else
        instance.Destroy();
    return window;
}

void WindowManager::BringToTop(BackBaseWindow& window) {
    // A window that is opened again moves to the end instead of being listed twice.
    std::erase_if(m_backWindowList, [&](const BackBaseWindow* listed) { return !listed || listed == &window; });
    int highest = 0;
    for (const BackBaseWindow* listed : m_backWindowList) highest = std::max(highest, listed->node().SiblingIndex());
    // With other listed windows at indices 3 and 5 this asks for 6, and with none listed for 1.
    window.node().SetSiblingIndex(highest + 1);
    m_backWindowList.emplace_back(window);
}

// The window leaves the list first, as its `CloseCall` may open it again.
void WindowManager::Deactivate(BaseWindow& window) {
    std::erase_if(m_backWindowList, [&](const BaseWindow* listed) { return listed == &window; });
    window.node().SetActive(false);
}

void WindowManager::BackgroundSetting() {
    std::erase_if(m_backWindowList, [](const BackBaseWindow* listed) { return !listed; });
    m_background->SetActive(!m_backWindowList.empty());
    if (m_backWindowList.empty()) return;

    const int top = m_backWindowList.back()->node().SiblingIndex();
    // Moving the layer first takes it out of its old place, which shifts the siblings above it
    // down by one. With the layer at 1 and the window at 4, index 3 puts it just beneath. With the
    // layer at 6, it takes index 4 and pushes the window up to 5.
    m_background->SetSiblingIndex(m_background->SiblingIndex() < top ? top - 1 : top);
}

void WindowManager::OnBackKey() {
    if (IsTutorialRunning()) {
        TutorialManager::Instance()->OnClick_Skip();
        return;
    }
    if (m_backWindowList.empty()) {
        OnBackKeyWithoutWindow();
        return;
    }
    // Drops dead and inactive entries from the end until it meets an active window. That one stays
    // listed, as its own `BackButtonClick` decides whether it closes. If it is closing already,
    // the key press is used up and does not reach the window below.
    for (; !m_backWindowList.empty(); m_backWindowList.pop_back()) {
        BackBaseWindow* top = m_backWindowList.back();
        if (!top || !top->node().IsActive()) continue;
        if (!top->IsClosing()) top->BackButtonClick();
        break;
    }
    BackgroundSetting();
}

void WindowManager::OnBackKeyWithoutWindow() {
    if (IsActive(WindowIds::consent_window)) return;  // What opened now would lie beneath it, out of reach.
    if (!IsOnBoard()) {
        Open(WindowIds::game_quit_window);
        return;
    }
    const MatchManager& match = *MatchManager::Instance();
    // On the board the key pauses only between moves or once the game is cleared; at other moments
    // the press has no effect.
    const bool idle = match.m_StepType == StepType::Wait && !match.isSwitching;
    if (idle || match.m_MatchState == MatchState::GameClear) Open(WindowIds::pause_window);
}

void WindowManager::OnResume() {
    if (IsAdShowing() || setNotAd || IsActive(WindowIds::shop_window)) return;
    const bool onBoard = IsOnBoard();
    // A tutorial or a match that is not being played rules out both the ad and the pause window.
    // Off the board an ad may still come, but no window follows it.
    if (onBoard && (IsTutorialRunning() || MatchManager::Instance()->m_MatchState != MatchState::Playing)) return;

    // The ad may run this much later, so it holds a handle and checks that the manager still
    // exists. `onBoard` keeps its value from the moment of the return.
    const Action greet = [self = Handle(this), onBoard] {
        if (self && onBoard) self->Open(WindowIds::pause_window);
    };
    AdManager* ads = AdManager::Instance();
    if (ads && ads->IsInterstitial())
        ads->ShowInterstitial(greet);
    else
        greet();
}

}  // namespace game
