#pragma once

namespace platform {

class Notifications;

/// The outside services, as the game sees them. Whoever assembles the game chooses what stands behind each.
struct Services {
    Notifications& notifications;

    /// Those of the running game.
    static Services& Current();
};

}  // namespace platform
