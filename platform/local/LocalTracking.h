#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/local/Switchboard.h"

namespace platform {

/// Analytics and attribution as JSON lines in one file. A file that is full replaces the one before it, "NAME.old".
/// Each line is written whole or not at all; a line that cannot be written is logged, once until writing works again.
class LocalTracking final : public Analytics, public Attribution {
public:
    static constexpr std::uintmax_t kFullFileBytes = std::uintmax_t{256} * 1024;

    /// With each line, also when there is no file.
    engine::Event<const engine::Json&> recorded;

    LocalTracking(Switchboard& switchboard, std::filesystem::path file)
        : m_switchboard(switchboard), m_file(std::move(file)) {}

    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override;

    void StartTracking() override;
    void Track(StandardEvent event, const Attributes& attributes, const Attributes& customAttributes) override;
    /// The token itself is not written.
    void RegisterPushToken(std::string_view token) override;

private:
    void Record(std::string_view service, std::string_view event, const Attributes& details);
    void Append(const std::string& line);

    Switchboard& m_switchboard;
    std::filesystem::path m_file;
    bool m_failing = false;  ///< The last line was not written.
};

}  // namespace platform
