/*
 * Offers two ways on: one button runs the action that the opener handed in, the other saves the
 * preferences and asks the engine to quit.
 */
#include "screens/windows/prompts/ConsentWindow.h"

#include "core/save/SecurityPlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace game {

REGISTER_COMPONENT(ConsentWindow);

void ConsentWindow::OnCreate() {
    Bind("privacy_options", &ConsentWindow::OnConsent);
    Bind("quit", &ConsentWindow::OnOut);
}

void ConsentWindow::OnConsent() {
    Log::Info("OnConsent");
    // Without an action the press is only logged.
    if (consentFormShow) consentFormShow();
}

void ConsentWindow::OnOut() {
    Log::Info("OnOut");
    SecurityPlayerPrefs::Save();
    Engine::Current().RequestQuit();
}

}  // namespace game
