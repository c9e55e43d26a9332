/*
 * Implements the tree of nodes: placement, activity, ownership and search. A parent owns its
 * children through `m_children` while `m_parent` only points back, so moving a node means handing
 * over one `unique_ptr`. World values are worked out by walking up to the root on every call.
 * Activity flows down instead: the subtree is marked first, then its components react. `Destroy`
 * only queues the node, and the engine frees it at the end of the frame.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/scene/Engine.h"
#include "engine/tween/Tweener.h"

namespace engine {

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() = default;

Rect Node::Bounds() const {
    Vec2 extent = size;
    // Anchors that lie apart stretch the node with its parent, and `size` is added to that. With a
    // parent of 200 by 100, anchors from (0, 0) to (1, 0) and a size of (-20, 10), the extent is
    // (180, 10).
    if (m_parent && anchors.min != anchors.max) extent += m_parent->Bounds().Size() * anchors.Size();
    return {-pivot * extent, (1.f - pivot) * extent};
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) return Vec2(0);
    // Measured from the parent's pivot, where the parent's own coordinates start. Both anchors at
    // (1, 1) under a centred pivot give (0.5, 0.5), which is (100, 50) in a 200 by 100 parent.
    const Vec2 fraction = anchors.min + anchors.Size() * pivot - m_parent->pivot;
    return fraction == Vec2(0) ? fraction : fraction * m_parent->Bounds().Size();
}

Affine Node::LocalPlacement() const {
    return Affine::From(position + Vec3(AnchorPoint(), 0), rotation, scale);
}

Affine Node::WorldPlacement() const {
    return m_parent ? m_parent->WorldPlacement() * LocalPlacement() : LocalPlacement();
}

void Node::SetWorldPosition(Vec3 world) {
    // `LocalPlacement` adds the anchor point to `position`, so it has to be taken off again here.
    position = m_parent ? m_parent->WorldPlacement().Inverse() * world - Vec3(AnchorPoint(), 0) : world;
}

float Node::WorldRotation() const {
    return m_parent ? m_parent->WorldRotation() + rotation : rotation;
}

void Node::SetWorldRotation(float degrees) {
    rotation = m_parent ? degrees - m_parent->WorldRotation() : degrees;
}

void Node::SetActive(bool active) {
    m_active = active;
    RefreshActivity();
}

// The whole subtree changes state before the first hook runs, so a hook may do anything, even undo the change.
void Node::RefreshActivity() {
    std::vector<Component*>& touched = Engine::Current().m_touched;
    // A hook may change activity itself and so re-enter this method. Each call works on its own
    // stretch of the shared stack, from `first` up, and cuts it back when done.
    const std::size_t first = touched.size();
    SpreadActivity(touched);
    // Indexed, because a nested call may grow the vector and move its storage.
    for (std::size_t i = first, end = touched.size(); i < end; ++i) touched[i]->Refresh();
    touched.resize(first);
}

void Node::SpreadActivity(std::vector<Component*>& touched) {
    const bool active = m_active && (!m_parent || m_parent->m_activeInHierarchy);
    // Below a node whose state stays the same nothing can change either, so the walk stops here.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    for (const auto& component : m_components) {
        if (!active) component->StopAllRoutines();
        touched.push_back(component.get());
    }
    for (const auto& child : m_children) child->SpreadActivity(touched);
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == m_parent) return;
    // Without this check the node would end up owning itself through its own subtree.
    if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    const auto adopt = [&] {
        parent.m_children.push_back(Detach());
        m_parent = &parent;
    };
    if (keep == Keep::World) {
        // World values must be read before `adopt`, which changes the parent that they are derived
        // from.
        const Vec3 world = WorldPosition();
        const float angle = WorldRotation();
        const Affine from = m_parent->WorldPlacement(), to = parent.WorldPlacement();
        adopt();
        SetWorldPosition(world);
        SetWorldRotation(angle);
        // A parent flattened to zero scale would mean a division by zero, so the scale is then
        // left as it is.
        if (to.Determinant() != 0) {
            // Moving from a parent scaled by 2 to one scaled by 4 turns a scale of 1 into 0.5,
            // which is 2 in the world both times.
            scale *= Vec2(glm::length(from.xAxis), glm::length(from.yAxis)) /
                     Vec2(glm::length(to.xAxis), glm::length(to.yAxis));
        }
    } else {
        adopt();
    }
    RefreshActivity();
}

// Takes the node out of its parent's list and hands its ownership to the caller; dropping the
// result destroys the subtree. The node must have a parent. `m_parent` still points to the old one
// afterwards, which `SetSiblingIndex` relies on.
std::unique_ptr<Node> Node::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    m_parent->m_children.erase(place);
    return self;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

Node& Node::AddChild(std::string childName) {
    Node& child = *m_children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.m_parent = this;
    child.m_template = m_template;
    // Copied directly, without hooks, since the new child has no components yet.
    child.m_activeInHierarchy = m_activeInHierarchy;
    return child;
}

int Node::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent) return;
    std::unique_ptr<Node> self = Detach();
    auto& siblings = m_parent->m_children;
    // The node is already out of the list, so the index counts the others: among three siblings, 9
    // becomes 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

Node* Node::FindChild(std::string_view path) const {
    if (const auto slash = path.find('/'); slash != std::string_view::npos) {
        // Each part of the path may lie at any depth below the one before. Only the nearest match
        // for the first part is followed, even if the rest is not found under it.
        const Node* first = FindChild(path.substr(0, slash));
        return first ? first->FindChild(path.substr(slash + 1)) : nullptr;
    }
    bool deeper = true;
    // Searches one level deeper per round, so the match closest to this node wins. `deeper` is set
    // again only if the level just searched has children below it, which ends the loop at the
    // bottom of the tree.
    for (int depth = 0; std::exchange(deeper, false); ++depth) {
        if (Node* found = FindNearest(path, depth, deeper)) return found;
    }
    return nullptr;
}

Node* Node::FindNearest(std::string_view childName, int depth, bool& deeper) const {
    for (const auto& child : m_children) {
        if (depth > 0) {
            if (Node* found = child->FindNearest(childName, depth - 1, deeper)) return found;
        } else if (child->name == childName) {
            return child.get();
        } else if (!child->m_children.empty()) {
            deeper = true;
        }
    }
    return nullptr;
}

Node& Node::Child(std::string_view path) const {
    if (Node* found = FindChild(path)) return *found;
    Fail(fmt::format("a child named \"{}\"", path));
}

std::string Node::Path() const {
    // The topmost node is left out of the path of its descendants: root, scene, Menu gives
    // "scene/Menu".
    return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + name : name;
}

void Node::FailMissing(const std::type_info& type) const {
    // The demangled name is allocated with `malloc`, hence `free`; when it is null, the raw name
    // serves.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    Fail(fmt::format("a component {}", readable ? readable.get() : type.name()));
}

void Node::Fail(std::string_view missing) const {
    throw std::runtime_error(
        fmt::format("template \"{}\": node {} needs {}", m_template ? *m_template : "", Path(), missing));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->m_node = this;
    return *m_components.emplace_back(std::move(component));
}

void Node::Launch(Component& component) {
    component.OnCreate();
    // Set after `OnCreate`, so a component that enables itself there does not go live until its
    // creation is complete.
    component.m_ready = true;
    component.Refresh();
}

std::vector<Component*> Node::AllComponents() const {
    std::vector<Component*> all;
    const auto collect = [&all](const auto& self, const Node& node) -> void {
        // A node's components come before those of its children. The result is a separate list, so
        // hooks may add nodes while a caller walks it.
        for (const auto& component : node.m_components) all.push_back(component.get());
        for (const auto& child : node.m_children) self(self, *child);
    };
    collect(collect, *this);
    return all;
}

void Node::CancelWork() {
    const std::vector<Component*> components = AllComponents();
    for (Component* component : components) {
        component->StopAllRoutines();
        component->CancelInvokes();
    }
    Engine::Current().tweener().KillOwnedWithin(*this);
    // Runs after all the work has been stopped, so whatever a hook starts anew is not cancelled by
    // this call.
    for (Component* component : components) component->OnWorkCancelled();
}

void Node::Recycle() {
    BeginNextUse();
    // Covers this node's own components only; children are not visited.
    for (const auto& component : m_components) {
        component->CancelInvokes();
        component->BeginNextUse();
    }
}

void Node::Destroy() {
    // The flag keeps a second call from queuing the node twice.
    if (!std::exchange(m_doomed, true)) Engine::Current().m_doomed.emplace_back(this);
}

}  // namespace engine
