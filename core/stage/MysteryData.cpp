/*
 * Sums and draws from a weight table through a temporary `WeightRow` for one row, with an optional
 * filter on the outcomes. `Total` and `Pick` work from `List_Prob` itself, so after a change to
 * the table only the stored sums are out of date until `InitTotal` runs.
 */
#include "core/stage/MysteryData.h"

#include "core/stage/WeightRow.h"
#include "engine/base/EnumNames.h"

namespace game {
namespace {

using MysteryRow = WeightRow<MysteryItemType>;

bool IsOnlyAPiece(MysteryItemType outcome) {
    using enum MysteryItemType;
    // The range relies on the enum's order: `Bread3` lies inside it, while `JellyBear`, just after
    // `IceCream`, does not.
    const bool bringsAPanel = (outcome >= Normal_Ice && outcome <= IceCream) || outcome == Normal_Lolly;
    return !bringsAPanel;
}

MysteryRow RowOf(const MysteryData& table, MysterySettingType setting, bool onlyItem) {
    return {table.List_Prob, static_cast<std::size_t>(setting), onlyItem ? IsOnlyAPiece : nullptr};
}

}  // namespace

MysteryData::MysteryData() : List_Prob(MysteryRow::ZeroTable(engine::EnumValues<MysterySettingType>().size())) {
    InitTotal();
}

void MysteryData::InitTotal() {
    total.clear();
    totalonlyItem.clear();
    for (std::size_t row = 0; row < List_Prob.size(); ++row) {
        total.push_back(MysteryRow(List_Prob, row).Total());
        totalonlyItem.push_back(MysteryRow(List_Prob, row, IsOnlyAPiece).Total());
    }
}

int MysteryData::Total(MysterySettingType setting, bool onlyItem) const {
    return RowOf(*this, setting, onlyItem).Total();
}

// Draw `roll` below the `Total` for the same `onlyItem`, or the odds shift.
MysteryItemType MysteryData::Pick(MysterySettingType setting, bool onlyItem, int roll) const {
    return RowOf(*this, setting, onlyItem).Pick(roll).value_or(MysteryItemType::Normal);
}

}  // namespace game
