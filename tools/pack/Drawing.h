#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Math.h"

namespace game {

/// One sprite to be: a self-contained SVG document, and how to pack it.
struct Drawing {
    std::string name;
    std::filesystem::path source;
    std::string svg;
    engine::Vec2 size{0};  ///< In interface units.
    glm::ivec2 pixels{0};
    engine::Insets slice;
    bool repeats = false;
};

}  // namespace game
