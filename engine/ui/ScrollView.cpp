/*
 * Scrolls the content by one number, `m_offset`, which `Show` turns into a position. Dragging sets
 * it directly while `Update` measures the speed; after release `Update` glides on with that speed
 * and pulls an overshoot back. `Show` doesn't clamp, so its callers deal with `Overshoot` first.
 */
#include "engine/ui/ScrollView.h"

#include "engine/input/Collider.h"
#include "engine/scene/Node.h"
#include "engine/templates/Props.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Per frame.
constexpr float kGlide = 0.95f;
constexpr float kBrake = 0.6f;
constexpr float kSpringBack = 0.2f;
constexpr float kSlowest = 0.05f;

constexpr float kStretch = 0.35f;  // How far the content follows a drag beyond its end.
constexpr float kWheelDistance = 160;

}  // namespace

float ScrollView::MaxOffset() const {
    // Never negative, as `std::clamp` in `Overshoot` needs ordered limits.
    return std::max(m_content->Bounds().Size().y - node().Bounds().Size().y, 0.f);
}

void ScrollView::SetOffset(float offset) {
    m_velocity = 0;
    Show(offset - Overshoot(offset));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    m_velocity = 0;
    m_lastOffset = m_offset;
    // Keeps the grabbed spot under the pointer, without a jump at the start.
    m_grip = m_offset - OffsetUnder(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging) return;
    const float wanted = m_grip + OffsetUnder(event);
    // Elastic content dragged 100 beyond its end shows 35 of it.
    Show(wanted - Overshoot(wanted) * (m_elastic ? 1 - kStretch : 1));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    m_dragging = false;
}

void ScrollView::OnWheel(float notches) {
    // The glide sums up to velocity / (1 - kGlide), so a notch starts at 8 a frame and travels
    // about 160.
    m_velocity += (m_fromBottom ? notches : -notches) * kWheelDistance * (1 - kGlide);
}

void ScrollView::Configure(const Props& props) {
    props.Read("fromBottom", m_fromBottom);
    props.Read("elastic", m_elastic);
    props.Read("clip", m_clip);

    m_content = &node().Child("content");
    m_content->anchors.min.y = m_content->anchors.max.y = m_content->pivot.y = m_fromBottom ? 0 : 1;
    Show(0);
}

void ScrollView::OnCreate() {
    if (!node().Get<Collider>()) node().Add<Collider>();
    if (m_clip) node().Add<ClipRect>();
}

void ScrollView::OnDisable() {
    m_dragging = false;
    SetOffset(m_offset);
}

void ScrollView::Update() {
    if (m_dragging) {
        // Smoothed, so one uneven frame doesn't decide the fling, and holding still before release
        // lets the speed die away.
        m_velocity = Lerp(m_velocity, m_offset - std::exchange(m_lastOffset, m_offset), 0.4f);
        return;
    }
    const float offset = m_offset + m_velocity;
    const float overshoot = Overshoot(offset);
    m_velocity *= overshoot == 0 ? kGlide : kBrake;
    if (std::abs(m_velocity) < kSlowest) m_velocity = 0;
    // An overshoot of 10 shrinks to 8, then 6.4; from 0.5 down it is dropped at once.
    Show(offset - overshoot * (m_elastic && std::abs(overshoot) > 0.5f ? kSpringBack : 1));
}

// Measured in the view's own space, since the content moves during the drag.
float ScrollView::OffsetUnder(const PointerEvent& event) const {
    const float height = (node().WorldPlacement().Inverse() * event.world).y;
    return m_fromBottom ? -height : height;
}

float ScrollView::Overshoot(float offset) const {
    return offset - std::clamp(offset, 0.f, MaxOffset());
}

void ScrollView::Show(float offset) {
    m_offset = offset;
    m_content->position.y = m_fromBottom ? -offset : offset;
}

}  // namespace engine
