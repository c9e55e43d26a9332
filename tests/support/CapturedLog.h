#pragma once

#include <string>
#include <utility>

#include "engine/base/Log.h"

namespace test {

/// Collects the engine's log, a line for each message, for as long as it lives.
class CapturedLog {
public:
    CapturedLog()
        : m_previous(engine::Log::SetSink([this](auto, std::string_view line) { m_text.append(line) += '\n'; })) {}
    ~CapturedLog() { engine::Log::SetSink(std::move(m_previous)); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// What was logged since the last call.
    std::string Take() { return std::exchange(m_text, {}); }

private:
    std::string m_text;
    engine::Log::Sink m_previous;
};

}  // namespace test
