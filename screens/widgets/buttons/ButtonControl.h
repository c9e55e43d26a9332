#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "engine/input/Pointer.h"

namespace game {

/// Makes the button on its node answer the pointer by its size, and can show it greyed out.
///
/// Template keys: `hover` and `pressed` (times the normal scale), `duration`, `disabledColor` (of its images),
/// `disabledSprite` (a grey face to wear).
class ButtonControl final : public Component, public PointerListener {
public:
    void Init();
    /// True is the normal look, false the grey one.
    void BtnDisableSet(bool b);

    void OnPointerEnter(const PointerEvent&) override { ScaleTo(m_hover); }
    void OnPointerExit(const PointerEvent&) override { ScaleTo(Vec2(1)); }
    void OnPointerDown(const PointerEvent&) override { ScaleTo(m_pressed); }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(Vec2(1)); }

protected:
    void Configure(const Props& props) override;
    void OnEnable() override { Init(); }
    void OnDisable() override;

private:
    struct NormalLook {
        std::vector<std::pair<Handle<Graphic>, Color>> colors;
        std::vector<std::pair<Handle<Text>, Color>> outlines;
        const Sprite* face = nullptr;
    };

    void ScaleTo(Vec2 factor);
    void RecordNormalLook();
    void ShowNormal();
    void ShowGrey();

    Button* m_button = nullptr;
    Vec2 m_hover{1.1f};
    Vec2 m_pressed{1.05f};
    float m_duration = 0.2f;
    Vec2 m_scale{1};
    std::optional<NormalLook> m_normalLook;
    Color m_disableImageColor = Color::Rgb(0x757575);
    Color m_disableTextColor = kWhite;
    Color m_disableTextEffectColor = Color::Rgb(0x757575);
    const Sprite* m_disableSprite = nullptr;
    bool m_isInit = false;
    Tween m_resize;
};

}  // namespace game
