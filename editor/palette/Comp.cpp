/*
 * Copies a palette entry's picture onto other images, with the badge of an undecided colour.
 */
#include "editor/palette/Comp.h"

#include "engine/ui/Image.h"

namespace game {

void Comp::Init() {
    // An image set beforehand is kept; ShowOn then only affects its badge.
    if (!m_Image) m_Image = &node().Require<Image>();
    ShowOn(*m_Image);
}

void Comp::ShowOn(Image& image) const {
    image.sprite = m_Image->sprite;
    image.color = m_Image->color;
    if (Node* badge = image.node().FindChild("any")) badge->SetActive(m_AnyColor);
}

void Comp::Configure(const Props& props) {
    props.Read("anyColor", m_AnyColor);
}

}  // namespace game
