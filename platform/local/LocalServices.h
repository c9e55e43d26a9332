#pragma once

#include <filesystem>

#include "engine/storage/Preferences.h"
#include "platform/Services.h"
#include "platform/local/LocalAds.h"
#include "platform/local/LocalAppStore.h"
#include "platform/local/LocalConsent.h"
#include "platform/local/LocalDevice.h"
#include "platform/local/LocalGamesService.h"
#include "platform/local/LocalNotifications.h"
#include "platform/local/LocalPush.h"
#include "platform/local/LocalStore.h"
#include "platform/local/LocalTracking.h"

namespace platform {

/// Every outside service, played by the desktop itself. Nothing is sent anywhere and no money is taken; what a server
/// would remember is kept in the data folder. These are the current `Services` for as long as this object lives, which
/// must be longer than the engine does.
class LocalServices {
public:
    struct Options {
        std::filesystem::path dataFolder;  ///< Empty keeps nothing.
        std::string productName;
        std::string version;
        bool opensLinks = true;
    };

    LocalServices(const Options& options, const Listing& listing);
    ~LocalServices();

    /// Once the engine exists, and before its first scene.
    void Start();

    Switchboard switchboard;
    engine::Preferences state;

    LocalAds ads;
    LocalAppStore appStore;
    LocalConsent consent;
    LocalDevice device;
    LocalGamesService games;
    LocalNotifications notifications;
    LocalPush push;
    LocalStore store;
    LocalTracking tracking;

private:
    Services m_services;
};

}  // namespace platform
