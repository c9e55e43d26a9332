/*
 * Answers each request with a pending result that is returned at once and filled in when the
 * switchboard gives its outcome.
 */
#pragma once

#include "platform/AppStore.h"
#include "platform/local/Switchboard.h"

namespace platform {

/// An app store that has no newer version, unless a test says so, and whose review ends at once.
class LocalAppStore final : public AppStore {
public:
    // Read when the update is asked about, so a change affects later requests only.
    Availability availability = Availability::NoUpdate;

    explicit LocalAppStore(Switchboard& switchboard) : m_switchboard(switchboard) {}

    Pending<Availability> FetchUpdateInfo() override { return Ask(Call::UpdateInfo, availability); }

    Pending<UpdateStatus> StartImmediateUpdate() override {
        return Ask(Call::Update, UpdateStatus::Installed, UpdateStatus::Failed, UpdateStatus::Downloading);
    }

    Pending<ReviewInfo> RequestReviewFlow() override { return Ask(Call::Review, ReviewInfo()); }
    Pending<ReviewInfo> LaunchReviewFlow(ReviewInfo info) override { return Ask(Call::Review, info); }

private:
    // Caller and callback share the request, so it lives as long as either needs it. It holds the
    // meanwhile value until the answer replaces it whole: with code 0 and the success value for a
    // normal outcome, with code 1 and the failure value for any other.
    template <class Result>
    Pending<Result> Ask(Call call, Result success, Result failure = {}, Result meanwhile = {}) {
        const auto request = std::make_shared<Request<Result>>(Request<Result>{.result = meanwhile});
        m_switchboard.Answer(call, [=](Outcome outcome) {
            *request =
                outcome == Outcome::Normal ? Request<Result>{true, 0, success} : Request<Result>{true, 1, failure};
        });
        return request;
    }

    Switchboard& m_switchboard;
};

}  // namespace platform
