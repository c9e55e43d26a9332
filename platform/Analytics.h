/*
 * Declares the interface that takes events and consent choices; its calls return nothing, so a
 * caller cannot tell from a result whether one was recorded.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Takes note of what players do. Nothing is answered.
class Analytics {
public:
    enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
    enum class ConsentStatus { Granted, Denied };

    struct Parameter {
        std::string name;
        // Whole numbers or text only; a fraction has to be turned into one of these first.
        std::variant<std::int64_t, std::string> value;
    };

    virtual ~Analytics() = default;

    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
};

}  // namespace platform
