#pragma once

#include <optional>
#include <string_view>

#include "core/Prelude.h"
#include "engine/resources/Resources.h"

namespace game {

/// Sprites by name, for the interface: from the interface atlas, else from the board's. The backdrops are not among
/// them; a picture that fills a screen is named by the template that shows it.
///
/// Template keys: `m_uiAtlas`, `m_matchAtlas`, each the name of an atlas ("ui", "match").
class AtlasManager final : public Component, public SingleInstance<AtlasManager> {
public:
    std::optional<Atlas> m_uiAtlas;
    std::optional<Atlas> m_matchAtlas;

    /// Null while the interface atlas is not set, and when neither atlas has the sprite.
    const Sprite* GetSprite(std::string_view spriteName) const;

protected:
    void Configure(const Props& props) override;
};

}  // namespace game
