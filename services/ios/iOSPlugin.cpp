/*
 * Answers every bridge call through one helper, which logs the operation's name and returns an
 * empty result. No arguments are read and no state is kept, so the calls may come in any order.
 */
#include "services/ios/iOSPlugin.h"

#include "engine/base/Log.h"

namespace game {
namespace {

// `Result()` value-initializes: 0 for numbers, false for `bool`, an empty string for
// `std::string`. With the default `void` it is a valid expression as well, so one template serves
// the operations that return nothing.
template <class Result = void>
Result NotSupported(const std::string& operation) {
    Log::Info(operation + " NOT_SUPPORTED");
    return Result();
}

}  // namespace

void iOSPlugin::ShowAlert(std::string_view, std::string_view) {
    NotSupported("ShowAlert");
}

void iOSPlugin::ShowAlertConfirmation(std::string_view, std::string_view, std::string_view) {
    NotSupported("ShowAlertConfirmation");
}

void iOSPlugin::ShareMessage(std::string_view, std::string_view) {
    NotSupported("ShareMessage");
}

iOSPlugin::BatteryStatus iOSPlugin::GetBatteryStatus() {
    // The zero value of the enum is its first enumerator, `UIDeviceBatteryStateUnknown`; a new
    // enumerator put before that one would change this answer.
    return NotSupported<BatteryStatus>("GetBatteryStatus");
}

std::string iOSPlugin::GetBatteryLevel() {
    return NotSupported<std::string>("GetBatteryLevel");
}

std::string iOSPlugin::iCloudGetStringValue(std::string_view) {
    return NotSupported<std::string>("iCloudGetStringValue");
}

bool iOSPlugin::iCloudSaveStringValue(std::string_view, std::string_view) {
    // The name is mere log text. Some names start with an underscore and others do not, which
    // matters when searching a log.
    return NotSupported<bool>("_iCloudSaveStringValue");
}

int iOSPlugin::iCloudGetIntValue(std::string_view) {
    return NotSupported<int>("_iCloudGetIntValue");
}

bool iOSPlugin::iCloudSaveIntValue(std::string_view, int) {
    return NotSupported<bool>("iCloudSaveIntValue");
}

bool iOSPlugin::iCloudGetBoolValue(std::string_view) {
    return NotSupported<bool>("iCloudGetBoolValue");
}

bool iOSPlugin::iCloudSaveBoolValue(std::string_view, bool) {
    return NotSupported<bool>("iCloudSaveBoolValue");
}

// A caller that passes 5 as its default gets 0 back, so it cannot tell a missing key from a stored
// zero.
int iOSPlugin::UserDefaultsGetIntValue(std::string_view, int) {
    return NotSupported<int>("_UserDefaultsGetIntValue");
}

std::string iOSPlugin::UserDefaultsGetStringValue(std::string_view, std::string_view) {
    return NotSupported<std::string>("_UserDefaultsGetStringValue");
}

float iOSPlugin::UserDefaultsGetFloatValue(std::string_view, float) {
    return NotSupported<float>("_UserDefaultsGetFloatValue");
}

void iOSPlugin::UserDefaultsRemoveKey(std::string_view) {
    NotSupported("_UserDefaultsRemoveKey");
}

}  // namespace game
