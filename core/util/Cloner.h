#pragma once

#include <concepts>
#include <stdexcept>

namespace game {

/// Copies a record with all that it holds. The game's records own their parts by value, so their copy is a deep one.
class Cloner {
public:
    template <std::copy_constructible T>
    static T DeepCopy(const T* obj) {
        if (!obj) throw std::invalid_argument("Object cannot be null");
        return Process(*obj);
    }

    template <std::copy_constructible T>
    static T Process(const T& obj) {
        return obj;
    }
};

}  // namespace game
