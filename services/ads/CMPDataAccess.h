#pragma once

namespace game {

/// The consent values that the platform's form leaves in the preferences.
class CMPDataAccess {
public:
    /// Whether they allow the game's advertising, which takes the first purpose and the ad network as a vendor.
    static bool CheckConsents();
    static void RemoveAll();
    /// Writes them all to the log.
    static void logString();
};

}  // namespace game
