/*
 * Turns queued input into state that the game can ask for and into calls on listeners. `Deliver`
 * resets what lasts one frame and then applies the queue in order, so an event meets the pointer
 * and keys as its predecessors left them. To find a target, the node tree is searched for a
 * collider under the pointer, and from there the ancestors are climbed to the nearest live
 * listener. What is hovered, pressed or dragged is kept in handles from one event to the next.
 */
#include "engine/input/Input.h"

#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kSweepStep = 0.01f;       // Of the screen's height: a fraction of the smallest target.
constexpr float kDragThreshold = 0.012f;  // Likewise.
constexpr int kLongestSweep = 400;

float ScreenHeight() {
    return static_cast<float>(Engine::Current().ScreenSize().y);
}

// Gives the first live match, or null. The cast is unchecked, so `T` has to be the type that
// carries `role`.
template <class T>
const T* LiveWithRole(const Node& node, Component::Role role) {
    for (const auto& component : node.Components()) {
        if (component->role == role && component->IsLive()) return static_cast<const T*>(component.get());
    }
    return nullptr;
}

/// Finds the front-most collider of one layer under a world point.
struct HitSearch {
    Layer wanted;
    Vec2 point;
    Node* best = nullptr;
    float bestDepth = 0;

    // Goes depth first and takes a node before its children, so on equal depth a later node
    // replaces an earlier one. An inactive node ends the walk for its whole subtree.
    void Visit(Node& node, const Affine& parent, Layer layer) {
        if (!node.IsActive()) return;
        // A live canvas moves its subtree from the world to the interface, so a search of the
        // world can skip it whole.
        if (layer == Layer::World && LiveWithRole<Canvas>(node, Component::Role::Canvas)) {
            if (wanted == Layer::World) return;
            layer = Layer::Interface;
        }
        const Affine placement = parent * node.LocalPlacement();
        if (layer == wanted) {
            const auto* clip = LiveWithRole<ClipRect>(node, Component::Role::ClipRect);
            // A clip that misses the point rules out the node's descendants as well as its own
            // collider.
            if (clip && !clip->WorldArea().Contains(point)) return;
            if (const auto* collider = LiveWithRole<Collider>(node, Component::Role::Collider))
                Try(*collider, placement);
        }
        for (int i = 0; i < node.ChildCount(); ++i) Visit(node.ChildAt(i), placement, layer);
    }

    void Try(const Collider& collider, const Affine& placement) {
        // A placement scaled to 0 has no inverse, so the determinant is tested before the point is
        // taken into local space.
        if (placement.Determinant() == 0 || !collider.Area().Contains(placement.Inverse() * point)) return;
        const float depth = placement.origin.z + collider.z;
        // In the world a smaller z is nearer: against a best depth of 2, a collider at 3 is turned
        // down and one at 2 or 1 takes over. In the interface depth is not compared, and the last
        // one visited wins.
        if (best && wanted == Layer::World && depth > bestDepth) return;
        best = &collider.node();
        bestDepth = depth;
    }
};

/// Calls every live component of the node that is a `Listener`.
template <class Listener, class Call>
bool ForEachListener(const Node* node, Call call) {
    bool any = false;
    // Goes by index and reads the size anew each turn, so no iterator is held that a handler could
    // invalidate by adding components.
    for (std::size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        if (auto* listener = dynamic_cast<Listener*>(&component); listener && component.IsLive()) {
            any = true;
            call(*listener);
        }
    }
    return any;
}

// A null node is allowed and reaches nobody, so callers can pass the outcome of a failed search.
template <class Listener>
void Send(const Node* node, void (Listener::*handler)(const PointerEvent&), const PointerEvent& event) {
    ForEachListener<Listener>(node, [&](Listener& listener) { (listener.*handler)(event); });
}

template <class Listener>
Node* NearestWith(Node* node) {
    while (node && !ForEachListener<Listener>(node, [](Listener&) {})) node = node->Parent();
    return node;
}

}  // namespace

bool Input::IsPointerOverInterface() const {
    return Hit(Layer::Interface, m_pointer) != nullptr;
}

Node* Input::Hit(Layer layer, Vec2 screen) {
    const Camera* camera = Engine::Current().CameraOf(layer);
    if (!camera) return nullptr;
    HitSearch search{layer, camera->ScreenToWorld(screen)};
    // The walk starts in the world whichever layer is wanted; canvases on the way switch it to the
    // interface.
    search.Visit(Engine::Current().Root(), {}, Layer::World);
    return search.best;
}

Node* Input::Listener(Layer layer, Vec2 screen) {
    return NearestWith<PointerListener>(Hit(layer, screen));
}

void Input::Deliver() {
    m_pressed.reset();
    m_released.reset();
    m_wheel = 0;
    m_typed.clear();
    for (std::size_t i = 0; i < m_queue.size(); ++i) {
        // Visits a copy, because a handler that queues more input can make the vector reallocate.
        // Such input is still delivered in this call, as the loop reads the size again.
        std::visit([this](const auto& event) { Apply(event); }, Queued(m_queue[i]));
    }
    m_queue.clear();
}

// A held pointer is swept along its way, so that a fast drag enters everything that it crosses.
void Input::Apply(const Move& move) {
    const Vec2 from = m_pointer;
    const bool sweeps = !move.jump && (IsHeld(Key::MouseLeft) || IsHeld(Key::MouseRight));
    // On a screen 1000 pixels high a step is 10 pixels, so a held move of 55 pixels has a length
    // of 5.5 and takes 6 steps.
    const float length = sweeps ? glm::distance(from, move.to) / (kSweepStep * ScreenHeight()) : 0;
    // There is at least one step, which takes an unswept pointer straight to its goal. The upper
    // limit bounds the number of tree searches.
    const int steps = std::min(static_cast<int>(length) + 1, kLongestSweep);
    for (int step = 1; step <= steps; ++step) {
        m_pointer = Lerp(from, move.to, static_cast<float>(step) / static_cast<float>(steps));
        for (Contact& contact : m_contacts) Hover(contact);
    }
    if (IsHeld(Key::MouseLeft)) Drag();
}

void Input::Apply(const KeyChange& change) {
    // Drops a repeated state, so a key reported down twice in a row counts as one press.
    if (IsHeld(change.key) == change.down) return;
    // The key's state changes before the handlers run, so a listener that asks already gets the
    // new one. A press and a release within one frame leave both marks set.
    m_held[Index(change.key)] = change.down;
    (change.down ? m_pressed : m_released).set(Index(change.key));
    if (change.key == Key::MouseLeft) change.down ? Press() : Release();
    if (change.key == Key::MouseRight) change.down ? PressRight() : ReleaseRight();
}

void Input::Apply(const WheelTurn& turn) {
    m_wheel += turn.notches;
    for (const Contact& contact : m_contacts) {
        ForEachListener<PointerListener>(Listener(contact.layer, m_pointer),
                                         [&](PointerListener& listener) { listener.OnPointerWheel(turn.notches); });
    }
    // Scrolling is looked up apart from the pointer listeners: a list can hear the wheel although
    // a button inside it heard it too.
    ForEachListener<DragListener>(NearestWith<DragListener>(Hit(Layer::Interface, m_pointer)),
                                  [&](DragListener& listener) { listener.OnWheel(turn.notches); });
}

void Input::Hover(Contact& contact) {
    Node* const now = Listener(contact.layer, m_pointer);
    if (now == contact.hovered.Live()) return;
    // The new node is recorded first; then the exit goes out before the enter, and only to a node
    // that is still live.
    const Handle<Node> before = std::exchange(contact.hovered, now);
    Send(before.Live(), &PointerListener::OnPointerExit, EventFor(contact.layer));
    Send(now, &PointerListener::OnPointerEnter, EventFor(contact.layer));
}

void Input::Press() {
    m_pressedAt = m_pointer;
    m_dragged = NearestWith<DragListener>(Hit(Layer::Interface, m_pointer));
    // What lies under the pointer may have changed without it moving.
    for (Contact& contact : m_contacts) {
        Hover(contact);
        contact.pressed = contact.hovered;
    }
    // A second loop, so that a handler in one layer cannot change which node the press in the
    // other layer goes to.
    for (const Contact& contact : m_contacts) {
        Send(contact.pressed.Live(), &PointerListener::OnPointerDown, EventFor(contact.layer));
    }
}

void Input::Drag() {
    if (!m_dragged) return;
    const PointerEvent event = EventFor(Layer::Interface);
    if (!m_dragging) {
        // At a height of 1000 pixels the pointer must get 12 pixels away from the press. Once a
        // drag has begun, coming back closer does not end it.
        if (glm::distance(m_pressedAt, m_pointer) < kDragThreshold * ScreenHeight()) return;
        m_dragging = true;
        // Takes the press away from the interface, so `Release` finds nothing there to click. A
        // press in the world stays.
        const Handle<Node> pressed = std::exchange(m_contacts[static_cast<int>(Layer::Interface)].pressed, nullptr);
        Send(pressed.Live(), &PointerListener::OnPointerUp, event);
        Send(m_dragged, &DragListener::OnBeginDrag, event);
    }
    Send(m_dragged, &DragListener::OnDrag, event);
}

void Input::Release() {
    for (Contact& contact : m_contacts) {
        const Handle<Node> pressed = std::exchange(contact.pressed, nullptr);
        if (!pressed.Live()) continue;
        // Decided before `OnPointerUp` runs, since its handler may change what lies under the
        // pointer.
        const bool isClick = Listener(contact.layer, m_pointer) == pressed;
        Send(pressed.Live(), &PointerListener::OnPointerUp, EventFor(contact.layer));
        if (isClick) Send(pressed.Live(), &PointerListener::OnPointerClick, EventFor(contact.layer));
    }
    const Handle<Node> dragged = std::exchange(m_dragged, nullptr);
    // A press that stayed below the threshold never began a drag, so it gets no end either.
    if (std::exchange(m_dragging, false)) Send(dragged, &DragListener::OnEndDrag, EventFor(Layer::Interface));
}

void Input::PressRight() {
    for (Contact& contact : m_contacts) {
        // Hovers anew first, as the scene may have changed under a resting pointer.
        Hover(contact);
        contact.rightPressed = contact.hovered;
        Send(contact.rightPressed.Live(), &PointerListener::OnRightDown, EventFor(contact.layer));
    }
}

void Input::ReleaseRight() {
    for (Contact& contact : m_contacts) {
        Send(std::exchange(contact.rightPressed, nullptr).Live(), &PointerListener::OnRightUp, EventFor(contact.layer));
    }
}

PointerEvent Input::EventFor(Layer layer) const {
    const Camera* camera = Engine::Current().CameraOf(layer);
    // Without a camera for the layer the world point is 0, while the screen point still holds.
    return {m_pointer, camera ? camera->ScreenToWorld(m_pointer) : Vec2(0)};
}

}  // namespace engine
