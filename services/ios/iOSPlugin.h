#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace game {

/// The bridge that a build for iOS would fill. Here each operation only logs that it is not supported, and answers
/// with zero, false or nothing, even where it is given a default.
class iOSPlugin final : public Component {
public:
    enum class BatteryStatus {
        UIDeviceBatteryStateUnknown,
        UIDeviceBatteryStateUnplugged,
        UIDeviceBatteryStateCharging,
        UIDeviceBatteryStateFull
    };

    static void ShowAlert(std::string_view title, std::string_view message);
    static void ShowAlertConfirmation(std::string_view title, std::string_view message, std::string_view callBack);
    static void ShareMessage(std::string_view message, std::string_view url);
    static BatteryStatus GetBatteryStatus();
    static std::string GetBatteryLevel();
    static std::string iCloudGetStringValue(std::string_view key);
    static bool iCloudSaveStringValue(std::string_view key, std::string_view value);
    static int iCloudGetIntValue(std::string_view key);
    static bool iCloudSaveIntValue(std::string_view key, int value);
    static bool iCloudGetBoolValue(std::string_view key);
    static bool iCloudSaveBoolValue(std::string_view key, bool value);
    static int UserDefaultsGetIntValue(std::string_view key, int value);
    static std::string UserDefaultsGetStringValue(std::string_view key, std::string_view value);
    static float UserDefaultsGetFloatValue(std::string_view key, float value);
    static void UserDefaultsRemoveKey(std::string_view key);
};

}  // namespace game
