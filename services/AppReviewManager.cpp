/*
 * Asks the store for a review card and then shows it, waiting frame by frame so that the game
 * keeps running.
 */
#include "services/AppReviewManager.h"

#include "platform/AppStore.h"
#include "platform/Services.h"

namespace game {

AppReviewManager* AppReviewManager::Instance() {
    static AppReviewManager instance;
    return &instance;
}

Routine AppReviewManager::LaunchReviewFlow() {
    platform::AppStore& store = platform::Services::Current().appStore;

    const auto request = store.RequestReviewFlow();
    while (!request->done) co_await NextFrame();
    // The second step needs the result of the first, so an error ends here.
    if (request->error != 0) co_return;

    const auto launch = store.LaunchReviewFlow(request->result);
    while (!launch->done) co_await NextFrame();
}

}  // namespace game
