/*
 * Sums and draws from the bonus tree's weight table through a temporary `WeightRow` for one row.
 * The draw reads `List_Prob`, not the stored sums.
 */
#include "core/stage/S_TreeData.h"

#include "core/stage/WeightRow.h"
#include "engine/base/EnumNames.h"

namespace game {
namespace {

using TreeRow = WeightRow<S_TreeItemType>;

}  // namespace

S_TreeData::S_TreeData() : List_Prob(TreeRow::ZeroTable(engine::EnumValues<S_TreeSettingType>().size())) {
    InitTotal();
}

void S_TreeData::InitTotal() {
    total.clear();
    for (std::size_t row = 0; row < List_Prob.size(); ++row) total.push_back(TreeRow(List_Prob, row).Total());
}

int S_TreeData::Total(S_TreeSettingType setting) const {
    return TreeRow(List_Prob, static_cast<std::size_t>(setting)).Total();
}

// With weights 5 and 3 in the first two columns, roll 4 gives `Normal` and roll 5 gives `Line_X`.
std::optional<S_TreeItemType> S_TreeData::Pick(S_TreeSettingType setting, int roll) const {
    return TreeRow(List_Prob, static_cast<std::size_t>(setting)).Pick(roll);
}

}  // namespace game
