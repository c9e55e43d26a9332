#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Event.h"

namespace platform {

/// The requests whose outcome can be set.
enum class Call {
    AdsInitialize,
    LoadBanner,
    LoadFullScreenAd,
    ShowFullScreenAd,
    ConsentUpdate,
    ConsentForm,
    StoreConnect,
    FetchProducts,
    FetchPurchases,
    Purchase,
    Confirm,
    RestoreTransactions,
    SignIn,
    Report,
    OpenSavedGame,
    ReadSavedGame,
    CommitSavedGame,
    Track,
    PushRegistration,
    NotificationPermission,
    UpdateInfo,
    Update,
    Review,
};

enum class Outcome {
    Normal,
    Fail,
    Cancel,  ///< As if by the player; a failure where there is nothing to cancel.
    Defer,   ///< The answer waits for `Switchboard::Resume`.
    Throw,   ///< From inside the request.
};

/// Every answer of the local services passes through here, which puts it on a later frame, makes it a failure while
/// the device is offline, and lets a test choose another outcome.
class Switchboard {
public:
    using Reply = std::function<void(Outcome)>;

    /// Holds for all such calls from now on.
    void Set(Call call, Outcome outcome) { m_outcomes[call] = outcome; }
    /// Gives the deferred answers, in the order in which they were asked for.
    void Resume(Outcome outcome = Outcome::Normal);

    /// Throws if that is the outcome.
    Outcome Decide(Call call) const;
    /// `reply` is told `Normal`, `Fail` or `Cancel`.
    void Answer(Call call, Reply reply);
    static void Later(engine::Action work);

private:
    std::map<Call, Outcome> m_outcomes;
    std::vector<Reply> m_deferred;
};

}  // namespace platform
