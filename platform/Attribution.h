#pragma once

#include <string_view>

#include "engine/storage/JsonFwd.h"

namespace platform {

/// Relates what the game earns to the campaigns that brought its players.
class Attribution {
public:
    enum class StandardEvent { AdImpression, OrderCompleted, OrderCanceled };
    using Attributes = engine::Json;

    virtual ~Attribution() = default;

    virtual void StartTracking() = 0;
    /// May throw.
    virtual void Track(StandardEvent event, const Attributes& attributes, const Attributes& customAttributes) = 0;
    virtual void RegisterPushToken(std::string_view token) = 0;
};

}  // namespace platform
