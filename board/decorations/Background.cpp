/*
 * Reads its pictures from the template and needs a SpriteRenderer on its own node.
 */
#include "board/decorations/Background.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(Background);

void Background::Configure(const Props& props) {
    props.Read("m_ListBG", m_ListBG);
}

void Background::OnCreate() {
    m_Renderer = &node().Require<SpriteRenderer>();
}

}  // namespace game
