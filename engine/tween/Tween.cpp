/*
 * Implements the handles through which callers set up and steer timelines. Changes go through
 * `With`, which does nothing if the timeline is gone, killed or without its owner, so a handle may
 * outlast its tween. `Sequence` adds the placing of children, for which `duration` is the end so
 * far and `lastAppended` the start of the latest appended part.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tweener.h"

namespace engine {

template <class Change>
Tween Tween::With(Change change) const {
    // The lock keeps the timeline in being while `change` runs, even if a callback drops it
    // elsewhere.
    if (const auto timeline = m_timeline.lock(); timeline && timeline->IsAlive()) change(*timeline);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](Timeline& t) { t.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const {
    // `ShowPass` prefers a curve to a named ease, whichever was set last.
    return With([&](Timeline& t) { t.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    // A sequence reads the delay on insertion; a later change does not move the entry.
    return With([&](Timeline& t) { t.delay = seconds; });
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    return With([&](Timeline& t) {
        // A negative count loops without end.
        t.loops = passes == 0 ? 1 : passes;
        t.loopType = type;
    });
}

Tween Tween::SetRelative() const {
    return With([](Timeline& t) { t.relative = true; });
}

Tween Tween::SetSpeedBased() const {
    return With([](Timeline& t) { t.speedBased = true; });
}

Tween Tween::SetAmbient() const {
    return With([](Timeline& t) { t.ambient = true; });
}

Tween Tween::OnStart(Action call) const {
    return With([&](Timeline& t) { t.onStart = std::move(call); });
}

Tween Tween::OnUpdate(Action call) const {
    return With([&](Timeline& t) { t.onUpdate = std::move(call); });
}

Tween Tween::OnStepComplete(Action call) const {
    return With([&](Timeline& t) { t.onStepComplete = std::move(call); });
}

Tween Tween::OnComplete(Action call) const {
    return With([&](Timeline& t) { t.onComplete = std::move(call); });
}

bool Tween::IsAlive() const {
    const auto timeline = m_timeline.lock();
    return timeline && timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && m_timeline.lock()->playing;
}

void Tween::Pause() const {
    With([](Timeline& t) { t.playing = false; });
}

void Tween::PlayForward() const {
    With([](Timeline& t) {
        t.playing = true;
        t.backwards = false;
    });
}

void Tween::PlayBackwards() const {
    With([](Timeline& t) { t.playing = t.backwards = true; });
}

void Tween::Rewind() const {
    With([](Timeline& t) {
        t.playing = false;
        // Runs no callbacks and sets the clock to 0, so the delay passes again on the next play.
        t.Reset();
    });
}

void Tween::Complete() const {
    With([](Timeline& t) {
        // Infinity lies beyond any finite length, so the remaining passes are shown and their
        // callbacks run. Endless tweens have no end to go to, and nested ones follow their
        // sequence.
        if (t.loops > 0 && !t.nested) t.Seek(HUGE_VAL);
    });
}

void Tween::Kill() const {
    // `onComplete` is not called. A nested tween cannot be killed by itself.
    With([](Timeline& t) { t.killed = !t.nested; });
}

Sequence::Sequence(Node& owner) : Tween(Engine::Current().tweener().Add(std::make_shared<SequenceTimeline>(owner))) {}

template <class Change>
Sequence Sequence::Edit(Change change) const {
    // The cast holds because the constructor makes a `SequenceTimeline`.
    With([&](Timeline& t) { change(static_cast<SequenceTimeline&>(t)); });
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    // Append 1 s, join 2 s, and the next append starts at 2 s.
    return Edit([](SequenceTimeline& s) { s.lastAppended = s.duration; }).Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Edit([&](SequenceTimeline& s) { Insert(s.lastAppended, tween); });
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    return Edit([&](SequenceTimeline& s) {
        if (tween.IsAlive()) s.Insert(time, tween.m_timeline.lock());
    });
}

Sequence Sequence::AppendInterval(float seconds) const {
    // After 1 s, an interval of 0.5 moves the end to 1.5, and a tween joined next starts at 1,
    // along with the interval.
    return Edit([&](SequenceTimeline& s) { s.lastAppended = std::exchange(s.duration, s.duration + seconds); });
}

Sequence Sequence::AppendCallback(Action call) const {
    // Leaves `lastAppended` alone, so a later `Join` still lines up with the part before the
    // callback.
    return Edit([&](SequenceTimeline& s) { s.Insert(s.duration, std::move(call)); });
}

Sequence Sequence::InsertCallback(float time, Action call) const {
    return Edit([&](SequenceTimeline& s) { s.Insert(time, std::move(call)); });
}

// Ends on a kill as well as on completion. A paused or rewound tween is still alive and keeps the
// routine waiting.
Routine Finished(Tween tween) {
    while (tween.IsAlive()) co_await NextFrame();
}

}  // namespace engine
