#pragma once

#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/time/Routine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Component;
class Graphic;
class Node;
class Timeline;

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a change over time. The tween plays from its creation whether or not the handle is kept, reads its
/// start value when it starts, and is dead once it has completed or been killed; a dead or empty one ignores all calls.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : m_timeline(std::move(timeline)) {}

    /// The default is `Ease::OutQuad`, and `Ease::Linear` for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    /// The end value is an offset. Relative tweens that overlap add up.
    Tween SetRelative() const;
    /// The duration is a speed, in units a second. Not for a tween inside a sequence.
    Tween SetSpeedBased() const;
    /// An idle motion that belongs to no piece of work: `Node::CancelWork` spares it.
    Tween SetAmbient() const;

    Tween OnStart(Action call) const;
    Tween OnUpdate(Action call) const;
    /// After each pass of a loop.
    Tween OnStepComplete(Action call) const;
    Tween OnComplete(Action call) const;

    bool IsAlive() const;
    bool IsPlaying() const;
    void Pause() const;
    void PlayForward() const;
    /// Runs back to the start and pauses there.
    void PlayBackwards() const;
    /// Back to the start, delay included, and paused.
    void Rewind() const;
    /// Jumps to the end, with the callbacks on the way. An endless tween ignores it.
    void Complete() const;
    /// Stops where it is and calls nothing.
    void Kill() const;

protected:
    friend class Sequence;

    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<Timeline> m_timeline;
};

/// Tweens and callbacks on one time line. Tweens that are put in can no longer be controlled or killed on their own;
/// one whose target has been recycled or destroyed meanwhile just stops changing it.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// The sequence ends with its owner, and with `CancelWork` on it.
    explicit Sequence(Node& owner);

    Sequence Append(const Tween& tween) const;
    /// Starts together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float time, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action call) const;
    Sequence InsertCallback(float time, Action call) const;

private:
    template <class Change>
    Sequence Edit(Change change) const;
};

/// Waits until the tween has completed or been killed.
Routine Finished(Tween tween);

/// The tweens themselves. The first argument is the target, which owns the tween and by which it can be killed.
namespace tween {

Tween Move(Node& node, Vec3 world, float seconds);
Tween MoveX(Node& node, float worldX, float seconds);
Tween MoveY(Node& node, float worldY, float seconds);
Tween LocalMove(Node& node, Vec3 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
/// To a world position in `jumps` arcs of height `power`. Its ease is linear by default.
Tween Jump(Node& node, Vec3 world, float power, int jumps, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween Resize(Node& node, Vec2 size, float seconds);
/// Turns the whole way from the present local angle, beyond 360° if need be.
Tween Rotate(Node& node, float degrees, float seconds);
Tween RotateShortest(Node& node, float degrees, float seconds);

/// A shake with `vibrato` swings a second, each turned from straight back by up to `randomness` degrees. It fades
/// out and ends where it began.
Tween ShakePosition(Node& node, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween ShakeRotation(Node& node, float seconds, float degrees, int vibrato = 10, float randomness = 90);
Tween ShakeScale(Node& node, float seconds, float strength, int vibrato = 10, float randomness = 90);

Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
/// Fades the node and everything below it.
Tween Fade(Node& node, float alpha, float seconds);

/// Hands each value to `set`.
Tween Value(Component& target, float from, float to, float seconds, std::function<void(float)> set);
/// The same from the value that `get` gives when the tween starts.
Tween To(Component& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);

/// Makes room for that many tweens and sequences at once.
void Reserve(int tweens, int sequences);

/// Kills the tweens of a node's placement, or those whose target is a component, without completing them.
void Kill(const Object& target);
bool IsTweening(const Object& target);

}  // namespace tween
}  // namespace engine
