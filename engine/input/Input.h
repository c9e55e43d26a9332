#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/Pointer.h"
#include "engine/scene/Engine.h"

namespace engine {

enum class Key { Back, Enter, KeypadEnter, Backspace, LeftCtrl, MouseLeft, MouseRight, Count };

/// The pointer and the keyboard. Events are queued as they happen and delivered, in order, at the start of a frame.
class Input {
public:
    // For whoever drives the engine

    /// In pixels from the bottom left corner.
    void MovePointer(Vec2 screen) { m_queue.emplace_back(Move{screen}); }
    /// A finger that lands: the pointer is there without having crossed what lies between.
    void PlacePointer(Vec2 screen) { m_queue.emplace_back(Move{screen, true}); }
    /// A finger is `Key::MouseLeft`.
    void SetKey(Key key, bool down) { m_queue.emplace_back(KeyChange{key, down}); }
    void TurnWheel(float notches) { m_queue.emplace_back(WheelTurn{notches}); }
    void Type(std::string text) { m_queue.emplace_back(std::move(text)); }

    // For the game

    Vec2 PointerPosition() const { return m_pointer; }
    bool IsHeld(Key key) const { return m_held[Index(key)]; }
    /// During this frame.
    bool WasPressed(Key key) const { return m_pressed[Index(key)]; }
    bool WasReleased(Key key) const { return m_released[Index(key)]; }
    /// Hides this frame's press from whoever asks later.
    void Consume(Key key) { m_pressed.reset(Index(key)); }
    float Wheel() const { return m_wheel; }
    const std::string& TypedText() const { return m_typed; }

    bool IsPointerOverInterface() const;
    /// The node of the front-most live collider of a layer at a point of the screen.
    static Node* Hit(Layer layer, Vec2 screen);
    /// The node whose listeners would hear a press there.
    static Node* Listener(Layer layer, Vec2 screen);

private:
    friend class Engine;

    struct Move {
        Vec2 to;
        bool jump = false;
    };
    struct KeyChange {
        Key key;
        bool down;
    };
    struct WheelTurn {
        float notches;
    };
    using Queued = std::variant<Move, KeyChange, WheelTurn, std::string>;
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    /// The pointer's dealings with one layer.
    struct Contact {
        Layer layer;
        Handle<Node> hovered, pressed, rightPressed;
    };

    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void Deliver();
    void Apply(const Move& move);
    void Apply(const KeyChange& change);
    void Apply(const WheelTurn& turn);
    void Apply(const std::string& text) { m_typed += text; }
    void Hover(Contact& contact);
    void Press();
    void Drag();
    void Release();
    void PressRight();
    void ReleaseRight();
    PointerEvent EventFor(Layer layer) const;

    std::vector<Queued> m_queue;
    Vec2 m_pointer{-1};
    Vec2 m_pressedAt{0};
    Keys m_held, m_pressed, m_released;
    float m_wheel = 0;
    std::string m_typed;
    Contact m_contacts[2]{{Layer::World}, {Layer::Interface}};
    Handle<Node> m_dragged;
    bool m_dragging = false;
};

}  // namespace engine
