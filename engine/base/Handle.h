#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

/// Base of everything that a `Handle` can refer to.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        m_life->exists = false;
        m_life->Release();
    }

protected:
    /// Ends the object's present use: handles taken so far report `IsRecycled`.
    void BeginNextUse() { ++m_life->use; }

private:
    template <class T>
    friend class Handle;

    /// Outlives the object for as long as a handle refers to it.
    struct Life {
        std::uint32_t holders = 1;
        std::uint32_t use = 0;
        bool exists = true;

        void Release();
    };

    Life* m_life = new Life;
};

[[noreturn]] void FailEmptyHandle();

/// A checked reference that owns nothing. It reads as null once its object is destroyed, and can tell whether a
/// pooled object has been returned since the handle was taken. Hold one wherever a wait or a callback intervenes.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : Handle(object, object ? static_cast<const Object*>(object)->m_life : nullptr) {}
    Handle(T& object) : Handle(&object) {}
    Handle(const Handle& other) : Handle(other.m_object, other.m_life) { m_use = other.m_use; }
    Handle(Handle&& other) noexcept { Swap(other); }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get(), other.m_life) {
        m_use = other.m_use;
    }

    Handle& operator=(Handle other) noexcept {
        Swap(other);
        return *this;
    }

    ~Handle() {
        if (m_life) m_life->Release();
    }

    /// The object, also when it lies in the pool or has been handed out anew; null when it is destroyed.
    T* Get() const { return m_life && m_life->exists ? m_object : nullptr; }

    /// The object, but only while it is still in the use for which the handle was taken.
    T* Live() const { return IsRecycled() ? nullptr : Get(); }
    bool IsRecycled() const { return m_life && m_life->use != m_use; }

    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Get()) FailEmptyHandle();
        return m_object;
    }

private:
    template <class U>
    friend class Handle;

    Handle(T* object, Object::Life* life) : m_object(object), m_life(life), m_use(life ? life->use : 0) {
        if (m_life) ++m_life->holders;
    }

    void Swap(Handle& other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_life, other.m_life);
        std::swap(m_use, other.m_use);
    }

    T* m_object = nullptr;
    Object::Life* m_life = nullptr;
    std::uint32_t m_use = 0;
};

}  // namespace engine
