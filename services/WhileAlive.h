#pragma once

#include <utility>

#include "core/Prelude.h"

namespace game {

/// A callback for a platform service, whose answer may come after the asker has gone with its scene.
template <class Call>
auto WhileAlive(Handle<Object> owner, Call call) {
    return [owner = std::move(owner), call = std::move(call)]<class... Args>(Args&&... args) {
        if (owner) call(std::forward<Args>(args)...);
    };
}

}  // namespace game
