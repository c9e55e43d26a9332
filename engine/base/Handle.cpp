/*
 * Frees an object's life record with its last holder, and throws for dead handles.
 */
#include "engine/base/Handle.h"

#include <stdexcept>

namespace engine {

void Object::Life::Release() {
    if (--holders == 0) delete this;
}

void FailEmptyHandle() {
    throw std::logic_error("a handle was followed although it is empty or its object has been destroyed");
}

}  // namespace engine
