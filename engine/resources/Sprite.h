#pragma once

#include <string>

#include "engine/base/Math.h"

namespace engine {

class Texture;

/// Interface units to one world unit: the reference screen is 1136 units, or 11.8 world units, high.
inline constexpr float kUnitsPerWorldUnit = 1136.f / 11.8f;

/// A named picture: one region of a texture. Sprites belong to `Resources` and live as long as it does.
struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    Rect uv;         ///< `uv.min` belongs to the picture's bottom left corner, `uv.max` to its top right.
    Vec2 size{0};    ///< In interface units.
    Insets slice{};  ///< The rim that keeps its size when the picture is stretched, in interface units.

    Vec2 WorldSize() const { return size / kUnitsPerWorldUnit; }
};

}  // namespace engine
