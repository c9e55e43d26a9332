/*
 * Turns a template's clip entry into keyframe channels and timed events, and reads values back out
 * of a channel. `Parse` builds the clip through `ReadChannel` and `ReadKey`, working out its
 * length on the way. `Sample` relies on what `ReadChannel` checks: at least one key, in order of
 * time.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/templates/Props.h"

namespace engine {
namespace {

using Property = Clip::Property;

// Numbers are packed into the colour from `r` on: a position's x goes to `r` and its y to `g`,
// where `Apply` looks for them.
Clip::Key ReadKey(const Props& props, Property property) {
    Clip::Key key;
    key.time = props.At(0).As<float>();
    const Props& value = props.At(1);
    if (props.Items().size() > 2) key.ease = props.At(2).As<Ease>();
    switch (property) {
        case Property::Position:
        case Property::Scale: key.value = {value.As<Vec2>().x, value.As<Vec2>().y}; break;
        case Property::Rotation:
        case Property::Alpha: key.value.r = value.As<float>(); break;
        case Property::Tint: key.value = value.As<Color>(); break;
        case Property::Active: key.value.r = value.As<bool>() ? 1 : 0; break;
        case Property::Sprite: key.sprite = value.As<const Sprite*>(); break;
    }
    return key;
}

Clip::Channel ReadChannel(const Props& props) {
    // In the order of `Clip::Property`, since the index found is cast to it.
    constexpr std::string_view kProperties[] = {"position", "rotation", "scale", "alpha", "tint", "active", "sprite"};
    // The last dot divides, so a node's name may hold dots: "arm.left.scale" is the scale of
    // "arm.left".
    const std::size_t dot = props.Key().rfind('.');
    const auto* property = std::ranges::find(kProperties, std::string_view(props.Key()).substr(dot + 1));
    if (dot == std::string::npos || property == std::end(kProperties)) {
        props.Fail("a track is a node's name, a dot, and position, rotation, scale, alpha, tint, active or sprite");
    }

    Clip::Channel channel{props.Key().substr(0, dot), static_cast<Property>(property - kProperties)};
    for (const Props& key : props.Items()) channel.keys.push_back(ReadKey(key, channel.property));
    // Equal times pass, and make a jump: with values 5 and 8 both at second 1, `Sample(1)` gives
    // 8.
    if (channel.keys.empty() || !std::ranges::is_sorted(channel.keys, {}, &Clip::Key::time)) {
        props.Fail("a track needs keys, in the order of their times");
    }
    return channel;
}

}  // namespace

Clip::Key Clip::Channel::Sample(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front();
    Key key = after[-1];
    if (after == keys.end() || property == Property::Active || property == Property::Sprite) return key;
    // With keys at 1 and 3 seconds, time 1.5 is (1.5 - 1) / (3 - 1) = 0.25 of the way, before
    // easing. `after` is strictly later than `time`, so the divisor is above zero.
    key.value = Lerp(key.value, after->value, Evaluate(after->ease, (time - key.time) / (after->time - key.time)));
    return key;
}

void Parse(const Props& props, Clip& clip) {
    clip.name = props.Key();
    props.Read("loop", clip.loop);
    props.Read("next", clip.next);
    if (const Props* tracks = props.Find("tracks")) {
        for (const Props& track : tracks->Items()) {
            clip.length = std::max(clip.length, clip.channels.emplace_back(ReadChannel(track)).keys.back().time);
        }
    }
    if (const Props* events = props.Find("events")) {
        for (const Props& event : events->Items()) {
            clip.events.push_back({event.At(0).As<float>(), event.At(1).As<std::string>()});
            clip.length = std::max(clip.length, clip.events.back().time);
        }
    }
    // Read last, to override the reckoned length: 1.5 with the last key at 1 holds the pose for
    // half a second.
    props.Read("length", clip.length);
}

}  // namespace engine
