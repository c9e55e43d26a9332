/*
 * Holds the lock only while noting a failure, so that threads can run their work side by side.
 */
#include "tools/pack/Problems.h"

namespace game {

bool Problems::Check(const std::filesystem::path& source, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::lock_guard lock(m_mutex);
        m_lines.insert(source.string() + ": " + error.what());
        return false;
    }
}

}  // namespace game
