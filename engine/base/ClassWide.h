#pragma once

#include <cstdint>

namespace engine {

/// Counts the engines and the scenes that have come and gone in this process.
struct Epochs {
    static inline std::uint64_t engine = 0;
    static inline std::uint64_t scene = 0;
};

/// A class-wide value that is back at its default whenever it is first used in a new epoch.
template <class T, const std::uint64_t& epoch>
class ClassWide {
public:
    T& operator*() {
        if (m_epoch != epoch) {
            m_epoch = epoch;
            m_value = T{};
        }
        return m_value;
    }
    T* operator->() { return &**this; }

private:
    T m_value{};
    std::uint64_t m_epoch = 0;
};

/// Class-wide state that ends with its scene: `static inline PerScene<int> m_Count;`, then `++*m_Count`.
template <class T>
using PerScene = ClassWide<T, Epochs::scene>;

/// Class-wide state that lasts for one run of the game, across scene changes.
template <class T>
using PerEngine = ClassWide<T, Epochs::engine>;

/// Gives a class of which there is one at a time its `Instance()`. That is set from construction, so before any
/// creation hook of the scene runs, and null again after destruction.
template <class T>
class SingleInstance {
public:
    static T* Instance() { return static_cast<T*>(s_instance); }

protected:
    SingleInstance() {
        if (!s_instance) s_instance = this;
    }
    ~SingleInstance() {
        if (s_instance == this) s_instance = nullptr;
    }

private:
    static inline SingleInstance* s_instance = nullptr;
};

}  // namespace engine
