/*
 * Builds the concrete tweens. The functions at the end wrap a property of the target in a getter
 * and a setter, or a motion in a function of progress, put that into a timeline and hand it to the
 * engine's `Tweener`, which keeps it. `Begin` takes the start value and `Show` writes the value
 * for a given progress. Motions that must combine with others write differences, and so remember
 * what they have shown. The lambdas hold references into the target, which is why `MayTouchTarget`
 * is asked before they run.
 */
#include <cmath>

#include "engine/render/Graphic.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {
namespace {

float Distance(float a, float b) {
    return std::abs(b - a);
}

// A colour change counts as one unit whatever the colours are, so at a speed of 2 it takes half a
// second.
float Distance(Color, Color) {
    return 1;
}

// Takes the vectors; for `float` and `Color` the plain overloads above win over a template.
template <class Vector>
float Distance(Vector a, Vector b) {
    return glm::distance(a, b);
}

/// Takes one property of its target from the value that it has at the start to an end value.
template <class T, class Get, class Set>
class PropertyTimeline : public Timeline {
public:
    PropertyTimeline(Node& owner, Object& target, Get get, Set set, T end, float seconds)
        : Timeline(owner, &target, seconds), m_get(std::move(get)), m_set(std::move(set)), m_from(end), m_to(end) {}

private:
    void Begin() override {
        if (!MayTouchTarget()) return;
        // A relative tween starts from the zero of its type, so that `Distance` measures the
        // length of the offset itself.
        m_from = relative ? m_to * 0.f : m_get();
        // Until here `duration` holds the speed: 300 units at 150 a second become 2 seconds. This
        // needs `m_from`, so it has to follow the line above. A zero is left alone, as it can't be
        // divided by.
        if (speedBased && duration > 0) duration = Distance(m_from, m_to) / duration;
    }

    void Show(float progress) override {
        if (!MayTouchTarget()) return;
        // A relative tween adds just what is new since the last call: with an offset of 100, going
        // from 0.2 to 0.5 adds 30 to whatever the property holds by now. Progress that runs
        // backwards gives a negative step and takes its share away again.
        const float step = progress - std::exchange(m_shown, progress);
        // The end value is set as it is, because interpolation could miss it by a rounding error.
        if (relative)
            m_set(m_get() + m_to * step);
        else
            m_set(progress == 1 ? m_to : Lerp(m_from, m_to, progress));
    }

    Get m_get;
    Set m_set;
    T m_from, m_to;
    float m_shown = 0;
};

/// Hands the progress to a function that is made when the tween starts.
template <class Make>
class ShapedTimeline final : public Timeline {
public:
    ShapedTimeline(Node& node, Make make, float seconds) : Timeline(node, &node, seconds), m_make(std::move(make)) {
        ease = Ease::Linear;
    }

private:
    // Making the function this late lets it capture the node as it is when the motion starts, not
    // when the tween was created.
    void Begin() override {
        if (MayTouchTarget()) m_show = m_make();
    }
    void Show(float progress) override {
        if (MayTouchTarget()) m_show(progress);
    }

    Make m_make;
    std::function<void(float)> m_show;
};

template <class T, class Get, class Set>
Tween Property(Node& owner, Object& target, Get get, Set set, T end, float seconds) {
    return Tween(Engine::Current().tweener().Add(
        std::make_shared<PropertyTimeline<T, Get, Set>>(owner, target, std::move(get), std::move(set), end, seconds)));
}

// The lambdas keep a reference to the field itself, so it must be part of something that lives as
// long as `target`, whose state decides whether they run.
template <class T>
Tween Field(Node& owner, Object& target, T& field, T end, float seconds) {
    return Property(
        owner, target, [&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
}

template <class Make>
Tween Shaped(Node& node, float seconds, Make make) {
    return Tween(Engine::Current().tweener().Add(std::make_shared<ShapedTimeline<Make>>(node, make, seconds)));
}

// Reads the position afresh at each step and replaces one coordinate, so a `MoveX` and a `MoveY`
// can run on the same node together.
Tween MoveAlong(Node& node, int axis, float end, float seconds) {
    const auto set = [&node, axis](float value) {
        Vec3 world = node.WorldPosition();
        world[axis] = value;
        node.SetWorldPosition(world);
    };
    return Property(
        node, node, [&node, axis] { return node.WorldPosition()[axis]; }, set, end, seconds);
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec2> ShakePoints(float seconds, float strength, int vibrato, float randomness, bool alongX) {
    // A source of its own: positions are read by the game, and so must not depend on what else has been drawn.
    Random random(static_cast<std::uint64_t>(Time::Frame()));
    // 10 swings a second over 0.5 seconds give 5; over 0.1 seconds they give 2 instead of 1. With
    // the rest points at both ends the list has at least four entries, and `Shake` relies on there
    // being two or more.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    float angle = alongX ? 0 : random.Range(0.f, 360.f);
    std::vector<Vec2> points{Vec2(0)};
    for (int i = 0; i < swings; ++i) {
        // Five swings reach 1, 0.8, 0.6, 0.4 and 0.2 of the strength.
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(swings);
        points.push_back(DirectionOf(angle) * strength * fade);
        // With a `randomness` of 0 the swings go straight to and fro; with 90 each turn is between
        // 90 and 270 degrees.
        angle += 180 + random.Range(-randomness, randomness);
    }
    points.emplace_back(0);
    return points;
}

/// Adds the shake to a field, so that it combines with other motion.
template <class Nudge>
Tween Shake(Node& node, float seconds, std::vector<Vec2> points, Nudge nudge) {
    return Shaped(node, seconds, [points = std::move(points), nudge] {
        return [points, nudge, shown = Vec2(0)](float progress) mutable {
            // With 7 points, a progress of 0.5 is place 3, where the fourth stretch begins. The
            // clamp keeps an ease that overshoots inside the list, and the cap on `i` lets a
            // progress of 1 finish the last stretch instead of reading past it.
            const float place = Clamp01(progress) * static_cast<float>(points.size() - 1);
            const std::size_t i = std::min(static_cast<std::size_t>(place), points.size() - 2);
            const Vec2 offset =
                Lerp(points[i], points[i + 1], Evaluate(Ease::InOutSine, place - static_cast<float>(i)));
            // Passes on the change since the last call. As the last point is zero, the changes add
            // up to nothing at the end, apart from rounding.
            nudge(offset - std::exchange(shown, offset));
        };
    });
}

}  // namespace

Tween Move(Node& node, Vec3 world, float seconds) {
    return Property(
        node, node, [&node] { return node.WorldPosition(); }, [&node](Vec3 value) { node.SetWorldPosition(value); },
        world, seconds);
}

Tween MoveX(Node& node, float worldX, float seconds) {
    return MoveAlong(node, 0, worldX, seconds);
}

Tween MoveY(Node& node, float worldY, float seconds) {
    return MoveAlong(node, 1, worldY, seconds);
}

Tween LocalMove(Node& node, Vec3 position, float seconds) {
    return Field(node, node, node.position, position, seconds);
}

Tween LocalMoveX(Node& node, float x, float seconds) {
    return Field(node, node, node.position.x, x, seconds);
}

Tween LocalMoveY(Node& node, float y, float seconds) {
    return Field(node, node, node.position.y, y, seconds);
}

// The height 4 · arc · (1 - arc) is 0 at both ends of an arc and 1 in its middle: with two jumps,
// a progress of 0.25 gives an arc of 0.5 and so the full `power`. `from` is read when the tween
// starts, and a progress of 1 lands exactly on `world`.
Tween Jump(Node& node, Vec3 world, float power, int jumps, float seconds) {
    return Shaped(node, seconds, [=, &node] {
        return [=, &node, from = node.WorldPosition()](float progress) {
            const float arc = glm::fract(progress * static_cast<float>(jumps));
            const Vec3 lift(0, 4 * power * arc * (1 - arc), 0);
            node.SetWorldPosition(progress == 1 ? world : Lerp(from, world, progress) + lift);
        };
    });
}

Tween Scale(Node& node, Vec2 scale, float seconds) {
    return Field(node, node, node.scale, scale, seconds);
}

Tween Scale(Node& node, float scale, float seconds) {
    return Scale(node, Vec2(scale), seconds);
}

Tween Resize(Node& node, Vec2 size, float seconds) {
    return Field(node, node, node.size, size, seconds);
}

Tween Rotate(Node& node, float degrees, float seconds) {
    return Field(node, node, node.rotation, degrees, seconds);
}

// Starts from an equal angle at most 180° from the end. From 350 to 10 the remainder of 340 is
// -20, so the start is -10 and the node turns 20° forwards instead of 340° back.
Tween RotateShortest(Node& node, float degrees, float seconds) {
    const auto nearest = [&node, degrees] { return degrees + std::remainder(node.rotation - degrees, 360.f); };
    return Property(
        node, node, nearest, [&node](float value) { node.rotation = value; }, degrees, seconds);
}

// The points are drawn at creation, so a looped shake repeats the same path, and two shakes made
// in one frame with the same numbers swing alike.
Tween ShakePosition(Node& node, float seconds, float strength, int vibrato, float randomness) {
    return Shake(node, seconds, ShakePoints(seconds, strength, vibrato, randomness, false),
                 [&node](Vec2 step) { node.position += Vec3(step, 0); });
}

// Only the x part of a point turns the node, so the first swing is laid along x to get its full
// strength.
Tween ShakeRotation(Node& node, float seconds, float degrees, int vibrato, float randomness) {
    return Shake(node, seconds, ShakePoints(seconds, degrees, vibrato, randomness, true),
                 [&node](Vec2 step) { node.rotation += step.x; });
}

Tween ShakeScale(Node& node, float seconds, float strength, int vibrato, float randomness) {
    return Shake(node, seconds, ShakePoints(seconds, strength, vibrato, randomness, false),
                 [&node](Vec2 step) { node.scale += step; });
}

// The graphic is the target and its node just the owner, so `Kill` and `IsTweening` find this
// tween by the graphic and not by the node. Alpha changes along with the rest of the colour.
Tween Tint(Graphic& graphic, Color color, float seconds) {
    return Field(graphic.node(), graphic, graphic.color, color, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Field(graphic.node(), graphic, graphic.color.a, alpha, seconds);
}

// Changes the node's `tint` and leaves the colours of its graphics alone, so it can run beside a
// fade of a graphic.
Tween Fade(Node& node, float alpha, float seconds) {
    return Field(node, node, node.tint.a, alpha, seconds);
}

// A getter that always answers `from` turns `To` into a tween with a fixed start.
Tween Value(Component& target, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween To(Component& target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return Property(target.node(), target, std::move(get), std::move(set), to, seconds);
}

// Tweens and sequences share one list, hence the sum.
void Reserve(int tweens, int sequences) {
    Engine::Current().tweener().Reserve(static_cast<std::size_t>(tweens) + static_cast<std::size_t>(sequences));
}

void Kill(const Object& target) {
    Engine::Current().tweener().KillTargeting(target);
}

bool IsTweening(const Object& target) {
    return Engine::Current().tweener().AnyTargeting(target);
}

}  // namespace engine::tween
