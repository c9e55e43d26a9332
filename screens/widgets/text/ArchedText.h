#pragma once

#include "core/Prelude.h"

namespace game {

/// Bends the text on its node along a curve. Template keys: `curve`, `curveScale`.
class ArchedText final : public Component {
public:
    Text* textComponent = nullptr;
    Curve vertexCurve{{{0, 0}, {0.5f, 0.25f}, {1, 0}}};  ///< The height along the text, from 0 to 1.
    float curveScale = 100;

    void UpdateCurveMesh();

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnEnable() override { UpdateCurveMesh(); }
    void OnDisable() override;
    void LateUpdate() override;
};

}  // namespace game
