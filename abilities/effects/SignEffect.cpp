/*
 * Lays a blinking copy over a picture by becoming its child, so that it moves along with it. The
 * copy is either a plain sprite or, if the picture has a skeleton below it, a skeleton clone.
 * `Forget` clears the previous run both before a new one and before the return to the pool.
 */
#include "abilities/effects/SignEffect.h"

#include "abilities/effects/skeleton/SkeletonClone.h"
#include "board/pieces/Item.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(SignEffect);

namespace {

constexpr Vec3 kJustInFront{0, 0, -0.01f};
constexpr float kBlinkTime = 0.1f;

}  // namespace

void SignEffect::OnCreate() {
    m_Sr = &node().Require<SpriteRenderer>();
}

void SignEffect::Play(SpriteRenderer& render, float time, float size) {
    Forget();
    node().SetParent(render.node());
    node().position = kJustInFront;
    node().scale = Vec2(size);
    node().rotation = 0;

    auto* body = render.node().GetInChildren<SkeletonAnimation>();
    // Only one of the two copies may show, so a skeleton switches the sprite off.
    m_Sr->SetEnabled(!body);
    m_Sr->sprite = body ? nullptr : render.sprite;
    if (body) {
        if (!skeletonClone) skeletonClone = &node().Add<SkeletonClone>();
        skeletonClone->Initialize(body, true);
    }

    SetColor(kBlack);
    // One way takes 0.1 s, so a full blink from black to white and back takes 0.2 s. It loops
    // until `Forget` kills it.
    tweener = tween::Value(*this, 0, 1, kBlinkTime, [this](float t) {
                  SetColor(Lerp(kBlack, kWhite, t));
              }).SetLoops(Tween::kForever, LoopType::Yoyo);
    Invoke(time, [this] { ReStore(); });
}

void SignEffect::Play(Item& item, float time, float size) {
    Play(*item.m_SpriteRender, time, size);
    // Must follow the call above, whose `Forget` clears `m_Item`.
    m_Item = item;
}

void SignEffect::Update() {
    if (m_Item.Live() && m_Sr->IsEnabled()) m_Sr->sprite = m_Item->m_SpriteRender->sprite;
}

void SignEffect::SetColor(Color color) {
    m_Sr->color = color;
    if (skeletonClone) skeletonClone->SetMatColor(color);
}

void SignEffect::ReStore() {
    Forget();
    Restore();
}

void SignEffect::Forget() {
    CancelInvokes();
    tweener.Kill();
    m_Item = nullptr;
    if (skeletonClone) skeletonClone->Cleanup();
}

}  // namespace game
