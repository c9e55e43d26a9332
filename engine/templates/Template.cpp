/*
 * Builds node trees from templates in passes over the whole tree. Build creates the nodes,
 * attaches their components and collects each component with its props in a Pending list.
 * Instantiate then walks that list once for each later step. The order matters: when a component's
 * OnCreate runs, every component that the template names is already attached and configured.
 */
#include "engine/templates/Template.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

#include "engine/resources/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/templates/TemplateLibrary.h"

namespace engine {
namespace {

Rect ReadAnchors(const Props& props) {
    if (props.IsText()) {
        const int place = props.IndexAmong({"bottom-left", "bottom", "bottom-right", "left", "centre", "right",
                                            "top-left", "top", "top-right", "fill"});
        // The names run row by row from the bottom left, so the remainder is the column and the
        // quotient the row: "top" is 7, which gives (1, 2) and, halved, (0.5, 1).
        const Vec2 point = Vec2(place % 3, place / 3) * 0.5f;
        return place == 9 ? Rect{Vec2(0), Vec2(1)} : Rect{point, point};
    }
    const auto min = props.As<Vec2>();
    // Two entries make both corners the same point; four give the two corners separately.
    return {min, props.Items().size() > 2 ? Vec2(props.At(2).As<float>(), props.At(3).As<float>()) : min};
}

Vec2 ReadScale(const Props& props) {
    if (!props.IsText()) return props.As<Vec2>();
    return Vec2(props.IndexAmong({"interface", "world"}) == 0 ? 1 / kUnitsPerWorldUnit : kUnitsPerWorldUnit);
}

void ReadPlacement(const Props& props, Node& node) {
    props.Read("name", node.name);
    props.Read("position", node.position);
    props.Read("rotation", node.rotation);
    props.Read("size", node.size);
    props.Read("pivot", node.pivot);
    props.Read("tint", node.tint);
    if (const Props* scale = props.Find("scale")) node.scale = ReadScale(*scale);
    if (const Props* anchor = props.Find("anchor")) node.anchors = ReadAnchors(*anchor);
}

bool NamesComponent(const Props& member) {
    // isupper is undefined for a negative char, hence the cast.
    return std::isupper(static_cast<unsigned char>(member.Key()[0]));
}

}  // namespace

struct Template::Pending {
    Component* component;
    const Props* props;
};

const Template* Template::Find(std::string_view path) {
    return Engine::Current().templates().Find(path);
}

const Template& Template::Load(std::string_view path) {
    if (const Template* found = Find(path)) return *found;
    throw std::runtime_error(fmt::format("there is no template \"{0}\"; add Assets/{0}.json", path));
}

const Props& Template::Root() const {
    if (!m_root) m_root = &Engine::Current().templates().Read(m_path);
    return *m_root;
}

bool Template::Carries(std::string_view componentName) const {
    return Root().Find(componentName) != nullptr;
}

Node& Template::Instantiate(Node& parent) const {
    return Instantiate(parent, true);
}

Node& Template::InstantiateInactive(Node& parent) const {
    return Instantiate(parent, false);
}

Node& Template::Instantiate(Node& parent, bool mayBeActive) const {
    std::vector<Pending> pending;
    Node& root = Build(Root(), parent, pending);
    // For the path "ui/Shop" this gives "Shop". Without a slash rfind returns npos, and npos + 1
    // wraps to 0, which keeps the whole path.
    if (root.name.empty()) root.name = m_path.substr(m_path.rfind('/') + 1);
    if (!mayBeActive) root.SetActive(false);

    for (const auto& [component, props] : pending) {
        props->Read("enabled", component->m_enabled);
        component->Configure(*props);
    }
    // This must follow the loop above: a component's keys are marked as read only while it is
    // configured.
    Root().CheckAllRead();
    for (const Pending& entry : pending) entry.component->OnCreate();
    for (const Pending& entry : pending) entry.component->m_ready = true;
    for (const Pending& entry : pending) entry.component->Refresh();
    return root;
}

Node& Template::Build(const Props& props, Node& parent, std::vector<Pending>& pending) const {
    Node& node = parent.AddChild("");
    // The node points at the template's own path string, so the template must outlive it.
    node.m_template = &m_path;
    ReadPlacement(props, node);
    props.Read("active", node.m_active);
    node.m_activeInHierarchy = node.m_active && parent.m_activeInHierarchy;

    // Peek leaves the members unmarked; with Items each would count as read, and CheckAllRead
    // would miss a misspelt key. The lookup by key below marks just the component's member.
    for (const Props& member : props.Peek()) {
        if (!NamesComponent(member)) continue;
        const ComponentKind::Factory create = ComponentKind::Find(member.Key());
        if (!create) member.Fail("no component is registered under this name");
        pending.push_back({&node.Attach(create()), &props[member.Key()]});
    }
    if (const Props* children = props.Find("children")) {
        for (const Props& child : children->Items()) Build(child, node, pending);
    }
    return node;
}

}  // namespace engine
