/*
 * Reads, clears and logs the consent choices kept in the preferences. A choice list is a string
 * with one character per purpose or vendor, and Allows picks out a single entry for CheckConsents.
 */
#include "services/ads/CMPDataAccess.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "platform/Consent.h"

namespace game {
namespace {

using engine::Log;
using namespace platform::tcf;

engine::Preferences& Stored() {
    return engine::Engine::Current().preferences();
}

/// Whether the list under `key` has an entry of that number, counted from 1, and it is anything but a refusal.
bool Allows(std::string_view key, std::string_view name, std::size_t number) {
    const std::string list = Stored().GetString(key);
    // A list too short to hold the entry counts as a refusal, which also keeps the index in range.
    // With "1011", number 2 reads '0' and is refused, and number 5 stops here. The number must be
    // at least 1.
    if (list.size() < number) return false;
    Log::Info(fmt::format("CheckConsents {}: {}", name, list[number - 1]));
    return list[number - 1] != '0';
}

}  // namespace

bool CMPDataAccess::CheckConsents() {
    Log::Info("CMPDataAccess CheckConsents");
    // The vendor is looked up only if the purpose is allowed, so after a refused purpose the log
    // has no vendor line.
    return Allows(kPurposeConsents, "PurposeConsents", 1) && Allows(kVendorConsents, "VendorConsents", kAdVendor);
}

void CMPDataAccess::RemoveAll() {
    Log::Info("CMPDataAccess RemoveAll");
    // This value is an integer and the others are text, so it is written apart from the loop.
    Stored().SetInt(kGdprApplies, 0);
    for (const std::string_view key : {kPurposeConsents, kPurposeLegitimateInterests, kVendorConsents,
                                       kVendorLegitimateInterests, kAdditionalConsent}) {
        Stored().SetString(key, "");
    }
}

void CMPDataAccess::logString() {
    Log::Info("CMPDataAccess logString");
    for (const std::string_view key : {kCmpSdkId, kCmpSdkVersion, kPolicyVersion, kGdprApplies}) {
        Log::Info(fmt::format("{} {}", key, Stored().GetInt(key)));
    }
    for (const std::string_view key :
         {kPublisherCountry, kTcString, kPurposeConsents, kVendorConsents, kAdditionalConsent}) {
        Log::Info(fmt::format("{} {}", key, Stored().GetString(key)));
    }
}

}  // namespace game
