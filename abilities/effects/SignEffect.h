#pragma once

#include "core/pool/BaseRestore.h"

namespace game {

class Item;
class SkeletonClone;

/// The warning before something goes off: its silhouette blinks black and white over it, and follows it about.
class SignEffect final : public BaseRestore {
public:
    void Play(SpriteRenderer& render, float time, float size);
    /// Also follows the piece's changes of sprite.
    void Play(Item& item, float time, float size);
    void ReStore();

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Forget();
    void SetColor(Color color);

    SpriteRenderer* m_Sr = nullptr;
    Handle<Item> m_Item;
    SkeletonClone* skeletonClone = nullptr;
    Tween tweener;
};

}  // namespace game
