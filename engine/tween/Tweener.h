#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// Keeps the running tweens and sequences and advances them in the order of their creation.
class Tweener {
public:
    std::weak_ptr<Timeline> Add(std::shared_ptr<Timeline> timeline);
    void Reserve(std::size_t count) { m_timelines.reserve(count); }
    void Advance();

    void KillTargeting(const Object& target);
    bool AnyTargeting(const Object& target) const;
    void KillOwnedWithin(const Node& root);

private:
    std::vector<std::shared_ptr<Timeline>> m_timelines;
};

}  // namespace engine
