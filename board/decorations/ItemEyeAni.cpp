/*
 * Blinks a piece's eyes by showing one of two child nodes, "open" or "close". No separate flag
 * holds the state: Co_Blink reads it from the open node, and ShowEyes keeps the two opposite.
 */
#include "board/decorations/ItemEyeAni.h"

#include "board/SpriteList.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(ItemEyeAni);

namespace {

void Dress(SpriteRenderer& eyes, const std::vector<const Sprite*>& sprites, int index) {
    // An index outside the list falls back on the first sprite, so a list of one serves every
    // colour. An empty list leaves the renderer's sprite alone.
    if (!sprites.empty()) eyes.sprite = sprites[index >= 0 && index < std::ssize(sprites) ? index : 0];
}

}  // namespace

void ItemEyeAni::Configure(const Props& props) {
    ReadSpriteList(props, "m_openSprite", m_openSprite);
    ReadSpriteList(props, "m_closeSprite", m_closeSprite);
    props.Read("m_openMinTime", m_openMinTime);
    props.Read("m_openMaxTime", m_openMaxTime);
    props.Read("m_closeMinTime", m_closeMinTime);
    props.Read("m_closeMaxTime", m_closeMaxTime);
}

void ItemEyeAni::OnCreate() {
    m_open = &node().Child<SpriteRenderer>("open");
    m_close = &node().Child<SpriteRenderer>("close");
    ShowEyes(true);
}

void ItemEyeAni::SetColor(int idx) {
    Dress(*m_open, m_openSprite, idx);
    Dress(*m_close, m_closeSprite, idx);
    // The random start keeps pieces that are coloured together from all showing the same eyes.
    ShowEyes(Random::Looks().CoinFlip());
}

Routine ItemEyeAni::Co_Blink() {
    while (true) {
        const bool open = m_open->node().IsActive();
        // Open eyes wait by the close times, and closed eyes by the open times.
        const FloatRange wait =
            open ? FloatRange{m_closeMinTime, m_closeMaxTime} : FloatRange{m_openMinTime, m_openMaxTime};
        co_await Seconds(wait.Draw(Random::Looks()));
        ShowEyes(!open);
    }
}

void ItemEyeAni::ShowEyes(bool open) {
    m_open->node().SetActive(open);
    m_close->node().SetActive(!open);
}

}  // namespace game
