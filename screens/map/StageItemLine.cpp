/*
 * Hands stage records to a row's buttons by position, and finds the button whose record has a
 * given stage number.
 */
#include "screens/map/StageItemLine.h"

namespace game {

REGISTER_COMPONENT(StageItemLine);

void StageItemLine::Init(std::span<StageData> datas) {
    for (std::size_t i = 0; i < Items.size(); ++i) {
        Items[i]->Init(i < datas.size() ? &datas[i] : nullptr);
        // The last pass decides: with four buttons and three records, i = 3 hides the whole row.
        node().SetActive(i < datas.size());
    }
}

StageItem* StageItemLine::FindStageToStageIndex(int index) const {
    for (StageItem* item : Items) {
        if (item->stageData && item->stageData->stageNum == index) return item;
    }
    return nullptr;
}

}  // namespace game
