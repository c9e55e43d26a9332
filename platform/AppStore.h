#pragma once

#include <memory>

namespace platform {

/// Something asked of the app store, which fills it in over the following frames.
template <class Result>
struct Request {
    bool done = false;
    int error = 0;  ///< 0 for none.
    Result result{};
};

/// The store from which the game was installed: its newer versions, and its reviews.
class AppStore {
public:
    enum class Availability { Unknown, NoUpdate, UpdateAvailable, UpdateInProgress };
    enum class UpdateStatus { Unknown, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };
    struct ReviewInfo {};

    template <class Result>
    using Pending = std::shared_ptr<const Request<Result>>;

    virtual ~AppStore() = default;

    virtual Pending<Availability> FetchUpdateInfo() = 0;
    /// The result is the update's status so far.
    virtual Pending<UpdateStatus> StartImmediateUpdate() = 0;

    virtual Pending<ReviewInfo> RequestReviewFlow() = 0;
    /// Whether a card was shown, and what the player did there, is not told.
    virtual Pending<ReviewInfo> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace platform
