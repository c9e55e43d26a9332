/*
 * Owns the timelines and steps them once per `Advance`. Killing just sets a flag, and the list
 * shrinks nowhere but at the end of `Advance`, so a callback may kill tweens while the loop runs.
 * Handles are weak and go empty once the list and any other owner have let go.
 */
#include "engine/tween/Tweener.h"

#include "engine/tween/Timeline.h"

namespace engine {
namespace {

/// Alive, and not left to a sequence.
bool StandsAlone(const Timeline& timeline) {
    return !timeline.nested && timeline.IsAlive();
}

}  // namespace

std::weak_ptr<Timeline> Tweener::Add(std::shared_ptr<Timeline> timeline) {
    return m_timelines.emplace_back(std::move(timeline));
}

void Tweener::Advance() {
    // The count is taken beforehand, so tweens that callbacks add wait for the next call. An index
    // survives the reallocation they may cause; an iterator would not.
    for (std::size_t i = 0, count = m_timelines.size(); i < count; ++i) {
        Timeline& timeline = *m_timelines[i];
        if (timeline.playing && StandsAlone(timeline)) timeline.Advance();
    }
    // Paused timelines stay.
    std::erase_if(m_timelines, [](const auto& timeline) { return !StandsAlone(*timeline); });
}

void Tweener::KillTargeting(const Object& target) {
    for (const auto& timeline : m_timelines) {
        if (timeline->target.Get() == &target && !timeline->nested) timeline->killed = true;
    }
}

bool Tweener::AnyTargeting(const Object& target) const {
    return std::ranges::any_of(
        m_timelines, [&](const auto& timeline) { return timeline->target.Get() == &target && StandsAlone(*timeline); });
}

void Tweener::KillOwnedWithin(const Node& root) {
    for (const auto& timeline : m_timelines) {
        if (StandsAlone(*timeline) && !timeline->ambient && timeline->owner->IsWithin(root)) timeline->killed = true;
    }
}

}  // namespace engine
