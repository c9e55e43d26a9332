#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace game {

/// A goal's icon on its way from the board to its slot, with a shadow that keeps below it. The node itself stays put;
/// it is the picture that is moved.
class MissionItem final : public Component {
public:
    /// Also makes the picture upright and gives it its own size.
    Image& SetSprite(std::string_view spriteName);
    Node& Picture() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static constexpr float m_height = 0.2f;  ///< World units from the picture down to its shadow.
    static constexpr float m_size = 0.9f;
    static constexpr float m_alpha = 0.5f;

    Image* m_image = nullptr;
    Image* m_shadow = nullptr;
};

}  // namespace game
