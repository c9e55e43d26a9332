#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/templates/Props.h"

namespace engine {

/// Gives the text of a file such as "ui/parts/window.json", or none.
using TemplateFiles = std::function<std::optional<std::string>(const std::string& file)>;

/// Reads the template at `path` and fills in its includes and parameters. Throws, naming the file and the reason.
Props ReadTemplate(const std::string& path, const TemplateFiles& files);

}  // namespace engine
