#pragma once

namespace platform {

class Ads;
class Analytics;
class AppStore;
class Attribution;
class Consent;
class Device;
class GamesService;
class Notifications;
class Push;
class Store;

/// The outside services, as the game sees them. Whoever assembles the game chooses what stands behind each. All answer
/// on the main thread and on a later frame, never inside the request.
struct Services {
    Ads& ads;
    Analytics& analytics;
    AppStore& appStore;
    Attribution& attribution;
    Consent& consent;
    Device& device;
    GamesService& games;
    Notifications& notifications;
    Push& push;
    Store& store;

    /// Those of the running game. Throws when none are installed.
    static Services& Current();
    /// Null takes them away again.
    static void Install(Services* services);
};

}  // namespace platform
