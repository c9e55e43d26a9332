#pragma once

#include "platform/Consent.h"
#include "platform/local/Listing.h"
#include "platform/local/Switchboard.h"

namespace platform {

/// A consent form with two answers, all or nothing, which it leaves in the game's preferences under the IAB's keys.
class LocalConsent final : public Consent {
public:
    LocalConsent(Switchboard& switchboard, const Listing& listing) : m_switchboard(switchboard), m_listing(listing) {}

    void Reset() override;
    void Update(Request request, Callback done) override;
    bool IsFormAvailable() const override { return m_required; }
    bool CanRequestAds() const override;

    void ShowFormIfRequired(Callback dismissed) override;
    void ShowPrivacyOptionsForm(Callback dismissed) override;

private:
    Switchboard& m_switchboard;
    const Listing& m_listing;
    bool m_required = false;
};

}  // namespace platform
