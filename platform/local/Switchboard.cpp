/*
 * Decides the outcome of each request and delivers its reply through the overlay's timer, or holds
 * it until `Resume`.
 */
#include "platform/local/Switchboard.h"

#include <stdexcept>

#include "engine/base/EnumNames.h"
#include "engine/scene/Engine.h"
#include "engine/time/Environment.h"
#include "platform/local/screens/Overlay.h"

namespace platform {
namespace {

bool NeedsNetwork(Call call) {
    return call != Call::NotificationPermission;
}

}  // namespace

void Switchboard::Resume(Outcome outcome) {
    // The list is emptied as it is taken, so no reply is given twice. The outcome goes straight to
    // the replies without another `Decide`, so being offline by now does not matter.
    for (const Reply& reply : std::exchange(m_deferred, {})) Later(std::bind_front(reply, outcome));
}

Outcome Switchboard::Decide(Call call) const {
    // Being offline comes before any set outcome: even a call set to `Defer` or `Throw` just
    // fails.
    if (NeedsNetwork(call) && !engine::Engine::Current().environment().IsOnline()) return Outcome::Fail;
    const auto set = m_outcomes.find(call);
    if (set == m_outcomes.end()) return Outcome::Normal;
    if (set->second == Outcome::Throw)
        throw std::runtime_error(std::string(engine::EnumName(call)) + " is set to throw");
    return set->second;
}

void Switchboard::Answer(Call call, Reply reply) {
    // Fixed when the request is made; a later `Set` does not alter an answer already on its way.
    const Outcome outcome = Decide(call);
    if (outcome == Outcome::Defer) return m_deferred.push_back(std::move(reply));
    Later(std::bind_front(std::move(reply), outcome));
}

void Switchboard::Later(engine::Action work) {
    Overlay::Instance()->Invoke(0, std::move(work));
}

}  // namespace platform
