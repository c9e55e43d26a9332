#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace platform {

/// Relates what the game earns to the campaigns that brought its players.
class Attribution {
public:
    enum class StandardEvent { AdImpression, OrderCompleted, OrderCanceled };
    using Attributes = nlohmann::ordered_json;

    virtual ~Attribution() = default;

    virtual void StartTracking() = 0;
    /// May throw.
    virtual void Track(StandardEvent event, const Attributes& attributes, const Attributes& customAttributes) = 0;
    virtual void RegisterPushToken(std::string_view token) = 0;
};

}  // namespace platform
