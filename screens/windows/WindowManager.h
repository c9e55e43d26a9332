#pragma once

#include <unordered_map>
#include <vector>

#include "screens/windows/BackBaseWindow.h"
#include "screens/windows/WindowIds.h"

namespace game {

/// Opens, stacks and closes the pop-up windows, each made once from its template. It keeps the dim layer beneath the
/// topmost, routes the back key, and decides what greets a player who returns from the background.
class WindowManager final : public Component, public SingleInstance<WindowManager> {
public:
    bool setNotAd = false;  ///< While set, returning from the background does nothing.

    /// Null when the template is missing, carries no window, or its window is not a `T`.
    template <class T = BaseWindow>
    T* Open(WindowIds id, bool isPlayEff = true) {
        return dynamic_cast<T*>(OpenWindow(id, isPlayEff));
    }

    /// Null until the window has been opened once; after that it is there, open or not.
    template <class T = BaseWindow>
    T* GetWindow(WindowIds id) const {
        const auto entry = m_windowList.find(id);
        return entry != m_windowList.end() && entry->second ? entry->second->node().template Get<T>() : nullptr;
    }

    bool IsActive(WindowIds id) const;
    /// From the lowest to the topmost.
    std::vector<BaseWindow*> OpenWindows() const;

    // These close at once, without an animation.
    void Close(WindowIds id) { Close(GetWindow(id)); }
    void Close(BaseWindow* win);
    void CloseAll();

    static void SetActive(Node* go, bool active);

protected:
    void OnCreate() override;
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;

private:
    friend class BaseWindow;

    BaseWindow* OpenWindow(WindowIds id, bool isPlayEff);
    BaseWindow* Load(WindowIds id);
    void BringToTop(BackBaseWindow& window);
    void Deactivate(BaseWindow& window);
    void BackgroundSetting();
    void OnBackKey();
    void OnBackKeyWithoutWindow();
    void OnResume();

    Node* m_windowRoot = nullptr;
    Node* m_background = nullptr;
    std::vector<Handle<BackBaseWindow>> m_backWindowList;  ///< The most recently opened is last.
    std::unordered_map<WindowIds, Handle<BaseWindow>, WindowIdComparer, WindowIdComparer> m_windowList;
    bool isPause = false;
};

}  // namespace game
