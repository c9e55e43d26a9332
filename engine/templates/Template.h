#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/templates/Props.h"

namespace engine {

/// A tree of nodes and components described in JSON (see docs/templates.md), from which instances are made.
class Template {
public:
    /// The template at a resource path such as "ui/pause_window"; null when there is none.
    static const Template* Find(std::string_view path);
    /// The same, but a missing template fails with its path.
    static const Template& Load(std::string_view path);

    explicit Template(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }
    /// Whether the root carries a component registered under that name.
    bool Carries(std::string_view componentName) const;

    /// Builds an instance below `parent`, runs its creation hooks and then, if it is active, its enable hooks.
    Node& Instantiate(Node& parent) const;
    /// The same with the root inactive, whatever the template says.
    Node& InstantiateInactive(Node& parent) const;

private:
    struct Pending;

    const Props& Root() const;
    Node& Instantiate(Node& parent, bool mayBeActive) const;
    Node& Build(const Props& props, Node& parent, std::vector<Pending>& pending) const;

    std::string m_path;
    mutable const Props* m_root = nullptr;
};

/// Makes a component class known to templates. Use `REGISTER_COMPONENT`.
class ComponentKind {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentKind(std::string_view name, Factory factory);
    static Factory Find(std::string_view name);
};

}  // namespace engine

/// In a component's source file: lets templates attach the class under its own name.
#define REGISTER_COMPONENT(Class)                        \
    static const ::engine::ComponentKind k##Class##Kind( \
        #Class, []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Class>(); })
