#pragma once

#include <span>
#include <vector>

#include "screens/map/StageItem.h"

namespace game {

/// A row of stage buttons: all those below its node.
class StageItemLine final : public Component {
public:
    std::vector<StageItem*> Items;

    int ItemCount() const { return static_cast<int>(Items.size()); }
    /// Gives each button its record. The row is shown only if there are enough for all.
    void Init(std::span<StageData> datas);
    StageItem* FindStageToStageIndex(int index) const;

protected:
    void OnCreate() override { Items = node().GetAllInChildren<StageItem>(); }
};

}  // namespace game
