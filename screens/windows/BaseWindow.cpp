/*
 * Takes a window from opening to closing. `Close` goes to the `WindowManager` at once, or first
 * plays the closing animation and goes there when that ends. In between, `m_closing` silences the
 * bound buttons and further calls of `Close`, and a shield node covers the controls.
 */
#include "screens/windows/BaseWindow.h"

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/input/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/closing/IAniWindow.h"

namespace game {

void BaseWindow::Close() {
    if (m_closing) return;
    IAniWindow* animation = node().Get<IAniWindow>();
    if (!animation || !node().IsActiveInHierarchy()) {
        WindowManager::Instance()->Close(this);
        return;
    }
    SetClosing(true);
    // Subscribed before the animation starts, so that one that ends at once is still heard.
    animation->EndAniCall.Subscribe(this, [this] { WindowManager::Instance()->Close(this); });
    animation->CloseAni();
}

void BaseWindow::OnEnable() {
    CallOnce(OpenCall);
}

void BaseWindow::OnDisable() {
    // The same window can be opened again later, and must then take input.
    SetClosing(false);
    if (!IsSceneEnding()) CallOnce(CloseCall);
}

Button& BaseWindow::Bind(std::string_view button, Action operation) {
    Button& found = node().Child<Button>(button);
    found.clicked.Subscribe(this, [this, operation = std::move(operation)] {
        if (!m_closing) operation();
    });
    return found;
}

Text& BaseWindow::Label(std::string_view name) const {
    return node().Child<Text>(name);
}

std::string BaseWindow::Localized(int textNumber) {
    return TableDataManager::Instance()->GetLocalizeText(textNumber);
}

void BaseWindow::BlockBoard(bool blocked) {
    const GameManager* game = GameManager::Instance();
    if (!game || game->GetGameState() != GAMESTATE::ThreeMatch) return;
    MatchManager::Instance()->SetTouchState(blocked ? TouchState::NotTouch : TouchState::Switching);
}

void BaseWindow::CancelClose() {
    // The manager calls this on every opening. Only a window that is closing is known to have an
    // `IAniWindow`, because `Close` sets the flag after finding one, so `Require` has to stay
    // behind this check.
    if (!m_closing) return;
    SetClosing(false);
    node().Require<IAniWindow>().CancelCloseAni();
}

void BaseWindow::SetClosing(bool closing) {
    // Acts only on a change, so a window that never plays a closing animation never gets a shield.
    if (std::exchange(m_closing, closing) == closing) return;
    if (!m_shield) {
        m_shield = &node().AddChild("shield");
        m_shield->anchors = {Vec2(0), Vec2(1)};
        m_shield->Add<Collider>();
    }
    m_shield->SetActive(closing);
}

}  // namespace game
