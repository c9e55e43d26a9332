/*
 * Leads the player through the consent flow, each step being started by the platform's answer to
 * the one before. Consent asks for the current information, then the platform's form is shown if
 * required, and if the stored answers still do not allow advertising, the game's own window offers
 * the privacy options. The caller's callback waits in m_ConsentEndCall throughout, so each way out
 * of the flow has to run it. Errors leave through EndWithoutConsent, which also clears the stored
 * answers.
 */
#include <cctype>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Environment.h"
#include "platform/Consent.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/prompts/ConsentWindow.h"
#include "services/WhileAlive.h"
#include "services/ads/AdNetworkManager.h"
#include "services/ads/CMPDataAccess.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

platform::Consent& Client() {
    return platform::Services::Current().consent;
}

bool MayRequestAds() {
    const bool may = Client().CanRequestAds();
    if (may) Log::Info("Consent: ads may be requested");
    return may;
}

}  // namespace

std::string AdNetworkManager::TestDeviceId() {
    std::string id = platform::Services::Current().device.GetInfo().uniqueIdentifier;
    // The cast matters because toupper is undefined for negative char values.
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

void AdNetworkManager::Consent(Action ConsentEndCall) {
    if (!Engine::Current().environment().IsOnline()) return CallOnce(ConsentEndCall);
    platform::Consent::Request request{.underAgeOfConsent = false};
    if (GameManager::AdTest()) {
        // Forgets the earlier answer before the update, so that a test goes through the form
        // again.
        Client().Reset();
        request.testDevices = {TestDeviceId()};
        request.testAsEuropeanEconomicArea = true;
    }
    // Stored before the update is requested, since the handlers that follow find the callback only
    // here.
    m_ConsentEndCall = std::move(ConsentEndCall);
    Client().Update(request, WhileAlive(this, [this](const ConsentError& error) { OnConsentInfoUpdated(error); }));
}

void AdNetworkManager::OnConsentInfoUpdated(const ConsentError& error) {
    if (error) return EndWithoutConsent(*error);
    if (!Client().IsFormAvailable()) return EndWithoutConsent("no form is available");
    Log::Info("Consent: a form is available");
    Client().ShowFormIfRequired(WhileAlive(this, [this](const ConsentError& fault) { OnFirstFormDismissed(fault); }));
}

void AdNetworkManager::OnFirstFormDismissed(const ConsentError& error) {
    if (error) return EndWithoutConsent(*error);
    // The window is for one case: ads may be requested, but the stored choices refuse the purpose
    // or the vendor. If ads may not be requested at all, the flow ends without it.
    if (!MayRequestAds() || CMPDataAccess::CheckConsents()) return CallOnce(m_ConsentEndCall);
    StartRoutine(ShowConsentWindow());
}

Routine AdNetworkManager::ShowConsentWindow() {
    co_await NextFrame();
    co_await NextFrame();
    if (auto* window = WindowManager::Instance()->Open<ConsentWindow>(WindowIds::consent_window)) {
        window->SetConsentFormShow(WhileAlive(this, [this] { ConsentFormShow(); }));
    } else {
        // With no window there is nothing left to bring an answer, so the flow has to end here.
        CallOnce(m_ConsentEndCall);
    }
}

void AdNetworkManager::ConsentFormShow() {
    AnalyticsManager::Instance()->LogEvent_Consent_UI_Request();
    Client().ShowPrivacyOptionsForm(
        WhileAlive(this, [this](const ConsentError& error) { OnPrivacyOptionsDismissed(error); }));
}

void AdNetworkManager::OnPrivacyOptionsDismissed(const ConsentError& error) {
    // Without an error and without sufficient consent, the window stays open and the callback
    // stays pending, so the player can open the options again.
    if (!error && !(MayRequestAds() && CMPDataAccess::CheckConsents())) return;
    WindowManager::Instance()->Close(WindowIds::consent_window);
    if (error) return EndWithoutConsent(*error);
    AnalyticsManager::Instance()->LogEvent_Consent_UI_Yes();
    CallOnce(m_ConsentEndCall);
}

// The answers are cleared before the callback runs, so whatever it starts no longer finds the old
// ones.
void AdNetworkManager::EndWithoutConsent(std::string_view reason) {
    Log::Info("Consent: " + std::string(reason));
    CMPDataAccess::RemoveAll();
    CallOnce(m_ConsentEndCall);
}

}  // namespace game
