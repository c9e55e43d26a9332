#pragma once

#include <vector>

#include "core/Prelude.h"

namespace game {

/// A set of background pictures, kept beside the renderer that can show them. Template key: `m_ListBG`.
class Background final : public Component {
public:
    std::vector<const Sprite*> m_ListBG;
    SpriteRenderer* m_Renderer = nullptr;

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
};

}  // namespace game
