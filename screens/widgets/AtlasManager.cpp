/*
 * Turns atlas names from the template into `Atlas` values at configuration, so that a sprite
 * lookup only has to try the stored atlases in order.
 */
#include "screens/widgets/AtlasManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/templates/Props.h"

namespace game {

REGISTER_COMPONENT(AtlasManager);

namespace {

void ReadAtlas(const Props& props, std::string_view key, std::optional<Atlas>& atlas) {
    const Props* member = props.Find(key);
    if (!member) return;
    const auto name = member->As<std::string>();
    const auto* found = std::ranges::find(kAtlasNames, name);
    if (found == kAtlasNames.end()) member->Fail(fmt::format("there is no atlas \"{}\"", name));
    // The position in `kAtlasNames` becomes the enum value, so the table and `Atlas` must keep the
    // same order: the second name gives value 1.
    atlas = static_cast<Atlas>(found - kAtlasNames.begin());
}

}  // namespace

void AtlasManager::Configure(const Props& props) {
    ReadAtlas(props, "m_uiAtlas", m_uiAtlas);
    ReadAtlas(props, "m_matchAtlas", m_matchAtlas);
}

const Sprite* AtlasManager::GetSprite(std::string_view spriteName) const {
    // Without an interface atlas the board's is not tried either, even when it is set.
    if (!m_uiAtlas) return nullptr;
    const Resources& resources = Engine::Current().resources();
    if (const Sprite* sprite = resources.FindSprite(*m_uiAtlas, spriteName)) return sprite;
    return m_matchAtlas ? resources.FindSprite(*m_matchAtlas, spriteName) : nullptr;
}

}  // namespace game
