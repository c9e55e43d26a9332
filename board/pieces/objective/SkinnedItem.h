#pragma once

#include <string_view>

#include "board/pieces/Item.h"

namespace engine {
struct TrackEntry;
}

namespace game {

/// Base of the pieces that are drawn by a skeleton, the child "body", which has a skin for each colour. What the piece
/// does plays on track 0. A piece without a body shows its sprite list.
class SkinnedItem : public Item {
public:
    SkeletonAnimation* m_animation = nullptr;

    void Init(Board* board, ItemType type, ColorType color) override;
    /// An index beyond the skins shows that entry of the sprite list behind the body.
    void SetSprite(int index) override;
    void ResetSprite() override;
    Item* CreateShadow() override;
    void SyncShadow(Item* target) override;

protected:
    void OnCreate() override;

    /// A new skin also takes away any tint, except on kinds that keep theirs.
    bool m_SkinTintsWhite = true;

    /// Null when there is no body.
    TrackEntry* Play(std::string_view clip, float timeScale, bool loop = false);
    /// Ends what is playing, on every track, and returns the body to its set-up pose.
    void Rest();
};

}  // namespace game
