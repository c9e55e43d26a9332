#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Node.h"

namespace game {

/// A child that a template may leave out: null when there is no child of that name. A child of that name without the
/// component still fails, with the template's name, since that is a broken template rather than a plain one.
template <class T>
T* OptionalPart(const Node& owner, std::string_view name) {
    const Node* child = owner.FindChild(name);
    return child ? &child->Require<T>() : nullptr;
}

}  // namespace game
