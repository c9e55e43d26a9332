/*
 * Decides whether advertisements need the player's consent, asks for it on a sheet, and keeps the
 * answer in the preferences. Update finds out whether consent is required, and the form stores one
 * answer for all purposes and the one vendor. The stored purposes double as the sign that an
 * answer exists: StoreChoice writes them, CanRequestAds looks for them and Reset removes them.
 */
#include "platform/local/LocalConsent.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Environment.h"
#include "platform/local/ConsentString.h"
#include "platform/local/screens/Overlay.h"
#include "platform/local/screens/Sheet.h"

namespace platform {
namespace {

// Gives both the length of the stored purpose strings and the count in the encoded record, which
// must agree.
constexpr std::size_t kPurposeCount = 11;
constexpr int kPolicy = 4;
// This form is known to no list of forms, and so has no number of its own.
constexpr int kCmpId = 0;
constexpr int kCmpVersion = 1;
constexpr std::string_view kUnknownCountry = "AA";
/// Of the additional consent: its version, and no other provider consented to or disclosed.
constexpr std::string_view kNoAdditionalConsent = "2~~dv.";

engine::Preferences& Stored() {
    return engine::Engine::Current().preferences();
}

void StoreChoice(bool given) {
    const char mark = given ? '1' : '0';
    // One mark for each vendor up to the one asked about, whose mark comes last. Were its number
    // 5, consent would give 00001.
    const std::string vendors = std::string(tcf::kAdVendor - 1, '0') + mark;
    const tcf::ConsentRecord record{.when = engine::Engine::Current().environment().Now(),
                                    .cmpId = kCmpId,
                                    .cmpVersion = kCmpVersion,
                                    .policyVersion = kPolicy,
                                    .publisherCountry = kUnknownCountry,
                                    .purposeCount = kPurposeCount,
                                    .purposesGiven = given,
                                    .vendor = tcf::kAdVendor,
                                    .vendorGiven = given};
    Stored().SetInt(tcf::kCmpSdkId, kCmpId);
    Stored().SetInt(tcf::kCmpSdkVersion, kCmpVersion);
    Stored().SetInt(tcf::kGdprApplies, 1);
    Stored().SetInt(tcf::kPolicyVersion, kPolicy);
    Stored().SetString(tcf::kPublisherCountry, kUnknownCountry);
    // The encoded string and the plain marks below tell the same answer twice, so both are made
    // from the one argument.
    Stored().SetString(tcf::kTcString, tcf::EncodeCoreString(record));
    Stored().SetString(tcf::kPurposeConsents, std::string(kPurposeCount, mark));
    Stored().SetString(tcf::kPurposeLegitimateInterests, std::string(kPurposeCount, '0'));
    Stored().SetString(tcf::kVendorConsents, vendors);
    Stored().SetString(tcf::kVendorLegitimateInterests, std::string(tcf::kAdVendor, '0'));
    Stored().SetString(tcf::kAdditionalConsent, kNoAdditionalConsent);
    Stored().Save();
}

}  // namespace

void LocalConsent::Reset() {
    using namespace tcf;
    // These are the keys that StoreChoice writes. One added there belongs here too, or it would
    // outlive a reset.
    for (const std::string_view key :
         {kCmpSdkId, kCmpSdkVersion, kPolicyVersion, kGdprApplies, kPublisherCountry, kTcString, kPurposeConsents,
          kPurposeLegitimateInterests, kVendorConsents, kVendorLegitimateInterests, kAdditionalConsent}) {
        Stored().DeleteKey(key);
    }
}

void LocalConsent::Update(Request request, Callback done) {
    m_switchboard.Answer(Call::ConsentUpdate, [=, this](Outcome outcome) {
        // A failure leaves the requirement as it was before.
        if (outcome != Outcome::Normal) return done("the consent information cannot be reached");
        m_required = request.testAsEuropeanEconomicArea || m_listing.IsConsentRequired();
        done(std::nullopt);
    });
}

bool LocalConsent::CanRequestAds() const {
    // A refusal counts as an answer too: it stores eleven zeros, which is not empty, so the form
    // is not required again.
    return !m_required || !Stored().GetString(tcf::kPurposeConsents).empty();
}

void LocalConsent::ShowFormIfRequired(Callback dismissed) {
    // Put off even though nothing needs to be shown, so that the callback does not run inside this
    // call.
    if (CanRequestAds()) return Switchboard::Later([dismissed] { dismissed(std::nullopt); });
    ShowPrivacyOptionsForm(std::move(dismissed));
}

void LocalConsent::ShowPrivacyOptionsForm(Callback dismissed) {
    m_switchboard.Answer(Call::ConsentForm, [dismissed](Outcome outcome) {
        // Failure reports an error, while cancelling counts as a form closed without an answer, so
        // nothing is stored and consent stays as it was.
        if (outcome == Outcome::Fail) return dismissed("the consent form cannot be loaded");
        const auto closed = [dismissed] { dismissed(std::nullopt); };
        if (outcome == Outcome::Cancel) return closed();
        Sheet& form = Overlay::Instance()->OpenSheet("consent_form");
        // Both buttons report a plain closing. Which one was pressed can be told only from the
        // preferences.
        form.CloseOn("consent_accept", closed, [] { StoreChoice(true); });
        form.CloseOn("consent_refuse", closed, [] { StoreChoice(false); });
    });
}

}  // namespace platform
