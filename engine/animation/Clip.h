#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class Props;
struct Sprite;

/// Keyframes for properties of named nodes, with events. The JSON form is in docs/templates.md.
struct Clip {
    enum class Property { Position, Rotation, Scale, Alpha, Tint, Active, Sprite };

    struct Key {
        float time = 0;
        Color value;  ///< Up to four numbers, as the property needs.
        const Sprite* sprite = nullptr;
        Ease ease = Ease::InOutSine;  ///< Of the way to this key.
    };

    struct Channel {
        std::string node;  ///< Empty for the player's own node.
        Property property = Property::Position;
        std::vector<Key> keys;

        Key Sample(float time) const;
    };

    struct Cue {
        float time = 0;
        std::string name;
    };

    std::string name;
    float length = 0;
    bool loop = false;  ///< For an `Animator`; a skeleton is told with each call.
    std::string next;   ///< The clip with which an `Animator` goes on.
    std::vector<Channel> channels;
    std::vector<Cue> events;
};

void Parse(const Props& props, Clip& clip);

}  // namespace engine
