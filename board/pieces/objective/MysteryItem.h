#pragma once

#include "board/pieces/CountedItem.h"
#include "board/pieces/objective/SkinnedItem.h"

namespace game {

/// A coloured parcel. When it bursts, its cell draws something good or bad to leave in its place.
class MysteryItem final : public CountedItem<MysteryItem, SkinnedItem> {
public:
    void Brust(Action complete) override;
    void SetSprite(int index) override;

    /// Rattles a few times.
    void PlayIdle();

protected:
    void OnEnable() override;

private:
    Routine Co_Idle();

    int loopCount = 0;
};

}  // namespace game
