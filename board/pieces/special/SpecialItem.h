#pragma once

#include <initializer_list>
#include <string_view>

#include "board/pieces/Item.h"

namespace engine {
struct TrackEntry;
}

namespace game {

/// Base of the pieces that set off an ability and are drawn by a skeleton, the child "body". What a piece does plays
/// on the low tracks, while on kinds that breathe the clip "breathe" always runs on a higher one. A template may leave
/// the body out: the piece then shows its sprite list and plays no clips.
class SpecialItem : public Item {
public:
    SkeletonAnimation* m_animation = nullptr;  ///< Null when the template has no body.

    void Init(Board* board, ItemType type, ColorType color) override;
    Item* CreateShadow() override;
    void SyncShadow(Item* target) override;

protected:
    /// The goal that a combination with that partner counts for.
    struct PairGoal {
        ItemType partner;
        MissionKind goal;
    };

    void OnCreate() override;
    /// On a shadow: puts out whatever shines.
    virtual void Darken() {}

    /// Clips are drawn to be played at twice their speed. Null when there is no body.
    TrackEntry* Play(std::string_view clip, bool loop, int track = 0);
    /// Ends what is playing and returns the body to its set-up pose; a kind that breathes goes on breathing.
    void Rest();

    /// False for the kinds whose rest is the set-up pose with every track cleared.
    bool m_Breathes = true;
    /// Credits the piece's own goal and that of its combination, if it has not been credited yet.
    void Credit(MissionKind own, std::initializer_list<PairGoal> pairs);
};

}  // namespace game
