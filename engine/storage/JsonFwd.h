#pragma once

#include <nlohmann/json_fwd.hpp>

// `engine::Json` by name only, for a header that passes JSON along. Sources that read or write it include
// engine/storage/Json.h.

namespace engine {

template <class Key, class T, class... Ignored>
class JsonObject;

/// JSON whose objects keep their members in the order they were added.
using Json = nlohmann::basic_json<JsonObject>;

}  // namespace engine
