#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace game {

/// Base of every pop-up window, on the root of its template. A window is open while its node is active. Subclasses
/// that override `OnEnable` or `OnDisable` call the base first.
class BaseWindow : public Component {
public:
    Action OpenCall;   ///< Run once, when the window next becomes active.
    Action CloseCall;  ///< Run once, when it next closes; not when it goes down with its scene.

    /// After every `WindowManager::Open`, also of a window that was open already.
    virtual void OnInit() = 0;

    /// Closes after the closing animation, if the window has one. Until then it hears no button, key or `Close`.
    void Close();
    bool IsClosing() const { return m_closing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Makes the button of that name run an operation. Call it from `OnCreate`: `Bind("ok", &MyWindow::OnOk)`.
    Button& Bind(std::string_view button, Action operation);
    template <class Window>
    Button& Bind(std::string_view button, void (Window::*operation)()) {
        return Bind(button, [this, operation] { (static_cast<Window*>(this)->*operation)(); });
    }

    /// The label of that name; "ok/label" is the one on the button "ok".
    Text& Label(std::string_view name) const;
    static std::string Localized(int textNumber);
    /// For the windows that keep the board from being touched while they are open. Does nothing on other screens.
    static void BlockBoard(bool blocked);
    /// For `OnDisable`: the window is not closing, but going down with its scene.
    bool IsSceneEnding() const { return node().IsActive(); }

private:
    friend class WindowManager;

    void CancelClose();
    void SetClosing(bool closing);

    Node* m_shield = nullptr;  ///< Lies over all the window's controls while it closes.
    bool m_closing = false;
};

}  // namespace game
