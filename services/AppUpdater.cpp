/*
 * Looks for a newer version and has the store install it, polling once a frame without blocking
 * the game.
 */
#include "services/AppUpdater.h"

#include "platform/AppStore.h"
#include "platform/Services.h"

namespace game {

AppUpdater* AppUpdater::Instance() {
    static AppUpdater instance;
    return &instance;
}

Routine AppUpdater::CheckForUpdate() {
    using Status = platform::AppStore::UpdateStatus;
    platform::AppStore& store = platform::Services::Current().appStore;

    const auto info = store.FetchUpdateInfo();
    while (!info->done) co_await NextFrame();
    if (info->error != 0 || info->result != platform::AppStore::Availability::UpdateAvailable) co_return;

    const auto update = store.StartImmediateUpdate();
    while (!update->done) {
        co_await NextFrame();
        // Checked within the loop because a failed update need not ever report done; waiting for
        // done alone could go on forever.
        if (update->result == Status::Failed || update->result == Status::Unknown) co_return;
    }
}

}  // namespace game
