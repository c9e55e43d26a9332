/*
 * Keeps the state and the sprite effects that kinds of panel share. `OnCreate` notes where the
 * sprite rests, and `Init`, run again for each use of a pooled panel, puts it back there. Pops and
 * shakes move the same sprite node, so `RestSprite` stops both through their stored handles.
 * Without a sprite, these methods do nothing.
 */
#include "board/panels/Panel.h"

#include "board/Board.h"
#include "board/SpriteList.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr float kPopScale = 1.5f;
constexpr float kPopTime = 0.3f;
constexpr float kPopLift = 0.2f;

}  // namespace

void Panel::Configure(const Props& props) {
    ReadSpriteList(props, "List_Sprite", List_Sprite);
}

void Panel::OnCreate() {
    m_SpriteRender = node().GetInChildren<SpriteRenderer>();
    if (m_SpriteRender) m_spriteHome = m_SpriteRender->node().position;
}

void Panel::Init(Board* board, PanelType type, int def, int val, std::string_view /*addInfo*/) {
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
    SetVisible(true);
    RestSprite();
}

/// Undoes a pop or a shake that was cut short.
void Panel::RestSprite() {
    // Both tweens stop first, or a live one would overwrite the values set below.
    m_pop.Kill();
    m_shake.Kill();
    if (!m_SpriteRender) return;
    m_SpriteRender->node().position = m_spriteHome;
    m_SpriteRender->node().scale = Vec2(1);
}

void Panel::SetSprite(int def) {
    // With three sprites, 1 to 3 pick entries 0 to 2, while -1, 0 or 4 leave the sprite as it is.
    if (m_SpriteRender && def > 0 && def <= std::ssize(List_Sprite)) m_SpriteRender->sprite = List_Sprite[def - 1];
}

void Panel::SetVisible(bool visible) {
    if (m_SpriteRender) m_SpriteRender->node().SetActive(visible);
}

void Panel::PlaySpriteAni(float interval) {
    if (!m_SpriteRender) return;
    // Without this, a pop begun during another would lift the sprite twice, by 0.4 in all.
    RestSprite();
    Node& sprite = m_SpriteRender->node();
    sprite.position.z -= kPopLift;
    m_pop = Sequence(node())
                .Append(tween::Scale(sprite, kPopScale, kPopTime).SetEase(Ease::OutBack))
                .AppendInterval(interval)
                .Append(tween::Scale(sprite, 1.f, kPopTime).SetEase(Ease::InBack))
                .OnComplete([this] { m_SpriteRender->node().position = m_spriteHome; });
}

void Panel::Shake(float power, float duration, int count) {
    if (!m_SpriteRender || m_shake.IsAlive()) return;
    const Sequence shakes(node());
    for (int i = 0; i < count; ++i) {
        // The count shares out the duration: 0.6 seconds and 3 shakes give 0.2 seconds each.
        shakes.Append(tween::ShakePosition(m_SpriteRender->node(), duration / static_cast<float>(count), power));
    }
    m_shake = shakes;
}

void Panel::OnPointerDown(const PointerEvent&) {
    const MatchManager& match = *MatchManager::Instance();
    if (match.m_MatchState != MatchState::Playing || match.m_StepType != StepType::Wait ||
        match.m_TouchState != TouchState::CashItemUse)
        return;
    UI_ThreeMatch::Instance()->CashItemUse(m_Board);
}

void Panel::OnPointerEnter(const PointerEvent& event) {
    m_Board->OnPointerEnter(event);
}

}  // namespace game
