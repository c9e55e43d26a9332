#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The preferences in which a consent form leaves the player's choices, as the IAB's framework names them.
namespace tcf {

inline constexpr std::string_view kCmpSdkId = "IABTCF_CmpSdkID";
inline constexpr std::string_view kCmpSdkVersion = "IABTCF_CmpSdkVersion";
inline constexpr std::string_view kPolicyVersion = "IABTCF_PolicyVersion";
inline constexpr std::string_view kGdprApplies = "IABTCF_gdprApplies";
inline constexpr std::string_view kPublisherCountry = "IABTCF_PublisherCC";
inline constexpr std::string_view kTcString = "IABTCF_TCString";
inline constexpr std::string_view kPurposeConsents = "IABTCF_PurposeConsents";
inline constexpr std::string_view kPurposeLegitimateInterests = "IABTCF_PurposeLegitimateInterests";
inline constexpr std::string_view kVendorConsents = "IABTCF_VendorConsents";
inline constexpr std::string_view kVendorLegitimateInterests = "IABTCF_VendorLegitimateInterests";
inline constexpr std::string_view kAdditionalConsent = "IABTCF_AddtlConsent";

/// The advertising network's number in the vendor lists, which count from 1.
inline constexpr std::size_t kAdVendor = 755;

}  // namespace tcf

/// Asks the player whether advertising may use their data.
class Consent {
public:
    struct Request {
        bool underAgeOfConsent = false;
        std::vector<std::string> testDevices;
        bool testAsEuropeanEconomicArea = false;  ///< Holds for the test devices only.
    };

    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Consent() = default;

    /// Forgets what the player has answered.
    virtual void Reset() = 0;
    /// Finds out whether consent is needed here. The rest is meaningful only after this.
    virtual void Update(Request request, Callback done) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual bool CanRequestAds() const = 0;

    virtual void ShowFormIfRequired(Callback dismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Callback dismissed) = 0;
};

}  // namespace platform
