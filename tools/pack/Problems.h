#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace game {

/// Collects what is wrong with the sources, so that one run reports all of it. Any thread may add to it.
class Problems {
public:
    /// Runs `work`; whatever it throws is noted against `source`. Answers whether it succeeded.
    bool Check(const std::filesystem::path& source, const std::function<void()>& work);

    /// "source: reason", sorted and without repeats.
    std::vector<std::string> Lines() const { return {m_lines.begin(), m_lines.end()}; }

private:
    std::mutex m_mutex;
    std::set<std::string> m_lines;
};

}  // namespace game
