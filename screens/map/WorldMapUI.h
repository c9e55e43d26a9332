#pragma once

#include "core/Prelude.h"

namespace game {

/// The world map's currency bar.
class WorldMapUI final : public Component, public SingleInstance<WorldMapUI> {
public:
    void UpdateAssets();
    void UpdateAdRemoveBtn();
    /// Counts the coin display up by an amount that has just been added.
    void GoldSetting(int rewardmoney);
};

}  // namespace game
