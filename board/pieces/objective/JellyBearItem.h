#pragma once

#include "board/pieces/CountedItem.h"
#include "board/pieces/objective/SkinnedItem.h"

namespace game {

/// A coloured bear that climbs against the flow after every move, and counts if it is burst before it gets away.
class JellyBearItem final : public CountedItem<JellyBearItem, SkinnedItem> {
public:
    void Brust(Action complete) override;
    void MissionApply() override;
    void OnClickAnimation() override { PlayIdle(); }
    /// The puff at the end of a jump.
    void PlayEffect() override;
    void ResetSprite() override;

    void PlayIdle();
    void PlayJump() { PlayIdle(); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    ParticleSystem* Effect = nullptr;  ///< Null when the template has no puff.
};

}  // namespace game
