#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace engine {

/// Shows its child "content" through its node's rectangle and lets it be dragged, flung and wheeled up and down.
/// The content's height is its node's; the view sets its vertical anchor, pivot and position.
///
/// Template keys: `fromBottom` (the content starts at the bottom and grows upwards), `elastic`, `clip`.
class ScrollView final : public Component, public DragListener {
public:
    Node& Content() const { return *m_content; }
    bool IsFromBottom() const { return m_fromBottom; }

    /// How far the view is from the content's start.
    float Offset() const { return m_offset; }
    float MaxOffset() const;
    /// Clamped; stops any motion.
    void SetOffset(float offset);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;

private:
    float OffsetUnder(const PointerEvent& event) const;
    float Overshoot(float offset) const;
    void Show(float offset);

    Node* m_content = nullptr;
    bool m_fromBottom = false;
    bool m_elastic = true;
    bool m_clip = true;
    bool m_dragging = false;
    float m_offset = 0;
    float m_lastOffset = 0;
    float m_grip = 0;
    float m_velocity = 0;
};

}  // namespace engine
