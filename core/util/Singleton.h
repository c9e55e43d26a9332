#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Engine.h"

namespace game {

/// The class's name without its namespace.
template <class T>
std::string TypeName() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("T = ");
    const std::string_view name = signature.substr(start, signature.find_first_of(";]", start) - start);
    return std::string(name.substr(name.find_last_of(": ") + 1));
}

/// Base of a component of which the scene has one, made on first use if the scene did not bring it.
template <class T>
class Singleton : public Component {
public:
    static T* Instance() {
        if (instance) return instance;
        Engine& engine = Engine::Current();
        instance = engine.Root().GetInChildren<T>();
        if (!instance) instance = engine.SceneRoot().AddChild(TypeName<T>()).template Add<T>();
        return instance;
    }

private:
    static inline Handle<T> instance;
};

}  // namespace game
