/*
 * Records the button's scale once and its normal look at the first look change, then derives every
 * resize and every return from grey from those records. Pointer events lead to `ScaleTo`, and
 * `BtnDisableSet` switches the look.
 */
#include "screens/widgets/buttons/ButtonControl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ButtonControl);

void ButtonControl::Init() {
    // Only the first call records, since a later one could catch the scale in the middle of a
    // tween.
    if (std::exchange(m_isInit, true)) return;
    m_button = node().Get<Button>();
    m_scale = node().scale;
}

void ButtonControl::BtnDisableSet(bool b) {
    Init();
    // Taken before the first greying and never again, so colours set elsewhere afterwards are lost
    // when the normal look returns.
    if (!m_normalLook) RecordNormalLook();
    if (b)
        ShowNormal();
    else
        ShowGrey();
}

void ButtonControl::Configure(const Props& props) {
    props.Read("hover", m_hover);
    props.Read("pressed", m_pressed);
    props.Read("duration", m_duration);
    props.Read("disabledColor", m_disableImageColor);
    props.Read("disabledSprite", m_disableSprite);
}

// A button that vanishes under the pointer never hears it leave.
void ButtonControl::OnDisable() {
    m_resize.Kill();
    if (m_button) node().scale = m_scale;
}

// The way back to the normal size is open even to a button that has just stopped being interactable.
void ButtonControl::ScaleTo(Vec2 factor) {
    if (!m_button || (!m_button->interactable && factor != Vec2(1))) return;
    m_resize.Kill();
    // The factor applies to the recorded scale, not the present one, so resizes do not pile up: a
    // normal scale of 2 hovers at 2.2 by default, however often the pointer enters.
    m_resize = tween::Scale(node(), m_scale * factor, m_duration).SetEase(Ease::InOutSine).SetAmbient();
}

void ButtonControl::RecordNormalLook() {
    m_normalLook = NormalLook{.colors = {}, .outlines = {}};
    NormalLook& look = *m_normalLook;
    for (Image* image : node().GetAllInChildren<Image>()) look.colors.emplace_back(image, image->color);
    for (Text* text : node().GetAllInChildren<Text>()) {
        look.colors.emplace_back(text, text->color);
        look.outlines.emplace_back(text, text->outlineColor);
    }
    if (const Image* face = node().Get<Image>()) look.face = face->sprite;
}

void ButtonControl::ShowNormal() {
    for (const auto& [graphic, color] : m_normalLook->colors) {
        // The handle is tested because a graphic may have gone since the look was recorded.
        if (graphic) graphic->color = color;
    }
    for (const auto& [text, color] : m_normalLook->outlines) {
        if (text) text->outlineColor = color;
    }
    // The face is put back only when there is a grey sprite to replace it; otherwise greying never
    // touched it.
    if (m_disableSprite) node().Require<Image>().sprite = m_normalLook->face;
}

void ButtonControl::ShowGrey() {
    for (Image* image : node().GetAllInChildren<Image>()) image->color = m_disableImageColor;
    for (Text* text : node().GetAllInChildren<Text>()) {
        text->color = m_disableTextColor;
        text->outlineColor = m_disableTextEffectColor;
    }
    if (m_disableSprite) node().Require<Image>().sprite = m_disableSprite;
}

}  // namespace game
