#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Which placement a node keeps when it changes parents.
enum class Keep { Local, World };

/// One object of the scene: a placement, a rectangle, components and children, all of which it owns.
/// x runs to the right, y upwards, and a smaller z is nearer the viewer.
class Node final : public Object {
public:
    explicit Node(std::string name);
    ~Node() override;

    std::string name;

    Vec3 position{0};    ///< Measured from the anchor, which by default is the centre of the parent's rectangle.
    float rotation = 0;  ///< Degrees anticlockwise.
    Vec2 scale{1};
    Color tint;  ///< Multiplies the colour of everything drawn on and below this node.

    Vec2 size{0};  ///< Added to the span between the anchors.
    Vec2 pivot{0.5f};
    Rect anchors{Vec2(0.5f), Vec2(0.5f)};  ///< Fractions of the parent's rectangle; (0, 0) is its bottom left.

    // Placement

    /// The node's rectangle around its own origin.
    Rect Bounds() const;
    Affine LocalPlacement() const;
    Affine WorldPlacement() const;
    Vec3 WorldPosition() const { return WorldPlacement().origin; }
    void SetWorldPosition(Vec3 world);
    float WorldRotation() const;
    void SetWorldRotation(float degrees);

    // Activity

    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    /// Enable and disable hooks run inside this call.
    void SetActive(bool active);

    // Tree

    Node* Parent() const { return m_parent; }
    void SetParent(Node& parent, Keep keep = Keep::Local);
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Node& ChildAt(int index) const { return *m_children.at(index); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Node*> Children() const;
    Node& AddChild(std::string childName);
    int SiblingIndex() const;
    /// In the interface a later sibling is drawn over, and hit before, an earlier one. The index is clamped.
    void SetSiblingIndex(int index);

    /// The nearest descendant of that name; "a/b" looks for b below a.
    Node* FindChild(std::string_view path) const;
    /// The same, but a missing child fails with its name and the template's.
    Node& Child(std::string_view path) const;
    template <class T>
    T& Child(std::string_view path) const {
        return Child(path).Require<T>();
    }
    /// The names from the scene down to this node, for messages.
    std::string Path() const;

    // Components

    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        FailMissing(typeid(T));
    }

    /// The first on this node or, depth first, below it, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : m_children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetInParents<T>();
    }

    /// All on this node and below it, active or not, in the tree's order.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        for (Component* component : AllComponents()) {
            if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        }
        return all;
    }

    /// Attaches a new component and runs its creation and enable hooks.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
        Launch(component);
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Lifetime

    /// Ends every routine, timed call, tween and sequence owned on or below this node, ambient tweens excepted, and
    /// completes none of them.
    void CancelWork();
    /// Ends the node's present use in a pool: cancels its components' timed calls, and handles taken so far to it or
    /// to them report `IsRecycled`.
    void Recycle();
    /// Takes effect at the end of the frame.
    void Destroy();
    bool IsDoomed() const { return m_doomed; }

private:
    friend class Engine;
    friend class Template;

    Component& Attach(std::unique_ptr<Component> component);
    static void Launch(Component& component);
    std::vector<Component*> AllComponents() const;
    std::unique_ptr<Node> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& touched);
    Vec2 AnchorPoint() const;
    Node* FindNearest(std::string_view childName, int depth, bool& deeper) const;
    [[noreturn]] void FailMissing(const std::type_info& type) const;
    [[noreturn]] void Fail(std::string_view missing) const;

    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    const std::string* m_template = nullptr;
    bool m_active = true;
    bool m_activeInHierarchy = true;
    bool m_doomed = false;
};

}  // namespace engine
