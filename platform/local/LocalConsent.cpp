#include "platform/local/LocalConsent.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "platform/local/screens/Overlay.h"
#include "platform/local/screens/Sheet.h"

namespace platform {
namespace {

constexpr std::size_t kPurposeCount = 11;
constexpr int kPolicyVersion = 4;

engine::Preferences& Stored() {
    return engine::Engine::Current().preferences();
}

void StoreChoice(bool given) {
    const char mark = given ? '1' : '0';
    const std::string vendors = std::string(tcf::kAdVendor - 1, '0') + mark;
    Stored().SetInt(tcf::kGdprApplies, 1);
    Stored().SetInt(tcf::kPolicyVersion, kPolicyVersion);
    Stored().SetString(tcf::kPurposeConsents, std::string(kPurposeCount, mark));
    Stored().SetString(tcf::kPurposeLegitimateInterests, std::string(kPurposeCount, '0'));
    Stored().SetString(tcf::kVendorConsents, vendors);
    Stored().SetString(tcf::kVendorLegitimateInterests, std::string(tcf::kAdVendor, '0'));
    Stored().Save();
}

}  // namespace

void LocalConsent::Reset() {
    Stored().DeleteKey(tcf::kPurposeConsents);
    Stored().DeleteKey(tcf::kVendorConsents);
}

void LocalConsent::Update(Request request, Callback done) {
    m_switchboard.Answer(Call::ConsentUpdate, [=, this](Outcome outcome) {
        if (outcome != Outcome::Normal) return done("the consent information cannot be reached");
        m_required = request.testAsEuropeanEconomicArea || m_listing.IsConsentRequired();
        done(std::nullopt);
    });
}

bool LocalConsent::CanRequestAds() const {
    return !m_required || !Stored().GetString(tcf::kPurposeConsents).empty();
}

void LocalConsent::ShowFormIfRequired(Callback dismissed) {
    if (CanRequestAds()) return Switchboard::Later([dismissed] { dismissed(std::nullopt); });
    ShowPrivacyOptionsForm(std::move(dismissed));
}

void LocalConsent::ShowPrivacyOptionsForm(Callback dismissed) {
    m_switchboard.Answer(Call::ConsentForm, [dismissed](Outcome outcome) {
        if (outcome == Outcome::Fail) return dismissed("the consent form cannot be loaded");
        const auto closed = [dismissed] { dismissed(std::nullopt); };
        if (outcome == Outcome::Cancel) return closed();
        Sheet& form = Overlay::Instance()->OpenSheet("consent_form");
        form.CloseOn("consent_accept", closed, [] { StoreChoice(true); });
        form.CloseOn("consent_refuse", closed, [] { StoreChoice(false); });
    });
}

}  // namespace platform
