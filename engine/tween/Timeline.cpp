/*
 * Plays tweens and sequences. `Advance` moves the clock by a frame, `Seek` turns the time after
 * the delay into a pass and a fraction, and `ShowPass` eases the fraction for the virtual `Show`.
 * A sequence is a timeline whose `Show` seeks its children, so sequences can nest. Callbacks may
 * kill the timeline, so `killed` is looked at again after they run.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <limits>

namespace engine {

Timeline::Timeline(Node& owner, Object* target, float duration)
    : owner(owner), target(target), duration(std::max(duration, 0.f)) {}

double Timeline::Length() const {
    if (loops >= 0) return double{duration} * loops;
    // Endless passes of no duration count as length 0, so that `Seek` takes them as ended instead
    // of dividing by zero.
    return duration > 0 ? std::numeric_limits<double>::infinity() : 0;
}

void Timeline::Advance() {
    constexpr double kStep = 1.0 / Time::kFramesPerSecond;
    if (!backwards) {
        clock += kStep;
        if (clock + kSlack >= delay) Seek(clock - delay);
        return;
    }
    clock -= kStep;
    // Back at the start, play stops but the timeline stays alive.
    if (clock <= delay + kSlack) {
        clock = delay;
        playing = false;
    }
    Seek(clock - delay);
}

void Timeline::Seek(double time) {
    if (!m_started) Start();
    if (killed) return;

    const bool reachesEnd = time + kSlack >= Length();
    time = std::max(time, 0.0);
    // With a duration of 0.5 and 3 loops, 1.2 s is pass 2 at 0.4. The end, 1.5 s, is pass 2 at 1,
    // not the start of a pass 3.
    const int pass = reachesEnd ? std::max(loops - 1, 0) : static_cast<int>(time / duration);
    for (; m_pass < pass; ++m_pass) {
        ShowPass(m_pass, 1);
        Call(onStepComplete);
        if (killed) return;
        if (loopType == LoopType::Restart) Restart();
    }
    m_pass = pass;
    ShowPass(pass, reachesEnd ? 1 : static_cast<float>(time / duration - pass));
    Call(onUpdate);

    // Completion is reported on arrival at the end, and again only after a seek has left it.
    if (std::exchange(m_atEnd, reachesEnd) || !reachesEnd) return;
    Call(onStepComplete);
    if (killed) return;
    // A nested timeline stays alive, as its sequence may go back and replay it. `Call` would skip
    // `onComplete` once `killed` is set.
    killed = !nested;
    if (onComplete) Action{onComplete}();
}

void Timeline::Reset() {
    if (m_started) ShowStart();
    m_pass = 0;
    m_atEnd = false;
    clock = 0;
}

void Timeline::Start() {
    m_started = true;
    Call(onStart);
    if (!killed) Begin();
}

void Timeline::ShowPass(int pass, float fraction) {
    if (loopType == LoopType::Yoyo && pass % 2 == 1) fraction = 1 - fraction;
    const float progress = curve ? curve->Evaluate(fraction) : Evaluate(ease, fraction);
    Show(loopType == LoopType::Incremental ? static_cast<float>(pass) + progress : progress);
}

void Timeline::Call(const Action& callback) {
    if (callback && !killed) callback();
}

SequenceTimeline::SequenceTimeline(Node& owner) : Timeline(owner, nullptr, 0) {
    ease = Ease::Linear;
}

void SequenceTimeline::Insert(float time, const std::shared_ptr<Timeline>& child) {
    child->nested = true;
    // Endless loops are cut to one pass, or the sequence would have no finite duration.
    child->loops = std::max(child->loops, 1);
    Add({time + child->delay, child}, child->Length());
}

void SequenceTimeline::Insert(float time, Action call) {
    Add({time, nullptr, std::move(call)}, 0);
}

void SequenceTimeline::Add(Entry entry, double length) {
    duration = std::max(duration, static_cast<float>(entry.time + length));
    // Entries of equal time keep the order of insertion.
    const auto place = std::ranges::upper_bound(m_entries, entry.time, {}, &Entry::time);
    m_entries.insert(place, std::move(entry));
}

void SequenceTimeline::Show(float progress) {
    const double time = double{progress} * duration;
    if (time < std::exchange(m_time, time)) return GoBackTo(time);

    // Goes by index, since a callback may insert entries.
    for (std::size_t i = 0; i < m_entries.size() && m_entries[i].time <= time + kSlack && !killed; ++i) {
        Entry& entry = m_entries[i];
        const bool wasReached = std::exchange(entry.reached, true);
        if (entry.child && !entry.child->IsAtEnd())
            entry.child->Seek(time - entry.time);
        else if (entry.call && !wasReached)
            Action{entry.call}();
    }
}

void SequenceTimeline::ShowStart() {
    m_time = 0;
    // -1 lies before time 0, so entries at the very start are reset too.
    GoBackTo(-1);
}

void SequenceTimeline::GoBackTo(double time) {
    // Latest first, so that where children share a property the earliest one has the last word.
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        if (!entry->reached) continue;
        if (time < entry->time) {
            entry->reached = false;
            if (entry->child) entry->child->Reset();
        } else if (entry->child && time - entry->time < entry->child->Length()) {
            entry->child->Seek(time - entry->time);
        }
    }
}

}  // namespace engine
