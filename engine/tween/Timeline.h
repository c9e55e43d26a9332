#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

/// What lies behind a `Tween` handle: a stretch of time, looped and eased, with its callbacks.
class Timeline {
public:
    /// `target` is null for a sequence.
    Timeline(Node& owner, Object* target, float duration);
    virtual ~Timeline() = default;

    /// Plays one frame.
    void Advance();
    /// Goes to a time after the delay, calling back for what is passed on the way forward.
    void Seek(double time);
    /// Shows the start again, silently.
    void Reset();

    double Length() const;
    bool IsAlive() const { return !killed && owner.Get(); }
    bool HasStarted() const { return m_started; }
    bool IsAtEnd() const { return m_atEnd; }

    Handle<Node> owner;
    Handle<Object> target;
    float duration;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Action onStart, onUpdate, onStepComplete, onComplete;
    bool relative = false;
    bool speedBased = false;
    bool ambient = false;
    bool playing = true;
    bool backwards = false;
    bool nested = false;
    bool killed = false;
    double clock = 0;  ///< Seconds played, the delay included.

    /// Times this close count as equal, so that 0.1 s is six frames.
    static constexpr double kSlack = 1e-4;

protected:
    virtual void Begin() {}
    /// 0 is the start and 1 the end; eases overshoot, and incremental loops go on to 2, 3 and beyond.
    virtual void Show(float progress) = 0;
    virtual void ShowStart() { Show(0); }
    /// A looping timeline goes back for another pass.
    virtual void Restart() {}
    /// False when the target has been destroyed or, under a sequence that lives on, recycled.
    bool MayTouchTarget() const { return nested ? target.Live() : target.Get(); }

private:
    void Start();
    void ShowPass(int pass, float fraction);
    void Call(const Action& callback);

    int m_pass = 0;
    bool m_started = false;
    bool m_atEnd = false;
};

/// The timeline of a `Sequence`.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Node& owner);

    void Insert(float time, const std::shared_ptr<Timeline>& child);
    void Insert(float time, Action call);

    float lastAppended = 0;

private:
    struct Entry {
        float time;
        std::shared_ptr<Timeline> child;
        Action call;
        bool reached = false;
    };

    void Add(Entry entry, double length);
    void Show(float progress) override;
    void ShowStart() override;
    void Restart() override { ShowStart(); }
    void GoBackTo(double time);

    std::vector<Entry> m_entries;  ///< By time.
    double m_time = 0;
};

}  // namespace engine
