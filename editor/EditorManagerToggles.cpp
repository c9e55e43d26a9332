/*
 * Ties the groups of spawn toggles to the spawn lines in `CSD`, through one table that pairs a
 * group's scene name and toggle list with its two lines. The toggles show either the columns' or
 * the rows' lines, as `ToggleOn` says, and reach the record only when `ToggleBoxSave` runs.
 * `FindToggles` has to run before the rest, for it fills the lists they index.
 */
#include "editor/EditorManager.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {
namespace {

struct ToggleGroup {
    const char* name;
    std::vector<Toggle*> EditorManager::*toggles;
    SpawnLine StageLayout::*columns;
    SpawnLine StageLayout::*rows;

    SpawnLine& Line(Stage& stage, bool ofColumns) const { return stage.*(ofColumns ? columns : rows); }
};

using Editor = EditorManager;

/// In the order of `TOGGLE_TYPE`.
constexpr std::array<ToggleGroup, static_cast<std::size_t>(Editor::TOGGLE_TYPE::NUM)> kGroups{{
    {"DefaultDropSpawn", &Editor::List_Toggle_Default, &Stage::defaultSpawnLine, &Stage::defaultSpawnLineY},
    {"FoodDropSpawn", &Editor::List_Toggle_Food, &Stage::foodSpawnLine, &Stage::foodSpawnLineY},
    {"SpiralDropSpawn", &Editor::List_Toggle_Spiral, &Stage::SpiralSpawnLine, &Stage::SpiralSpawnLineY},
    {"DonutDropSpawn", &Editor::List_Toggle_Donut, &Stage::DonutSpawnLine, &Stage::DonutSpawnLineY},
    {"TimeBombDropSpawn", &Editor::List_Toggle_TimeBomb, &Stage::TimeBombSpawnLine, &Stage::TimeBombSpawnLineY},
    {"MysterytDropSpawn", &Editor::List_Toggle_Mystery, &Stage::MysterySpawnLine, &Stage::MysterySpawnLineY},
    {"ChameleonDropSpawn", &Editor::List_Toggle_Chameleon, &Stage::ChameleonSpawnLine, &Stage::ChameleonSpawnLineY},
    {"KeyDropSpawn", &Editor::List_Toggle_Key, &Stage::KeySpawnLine, &Stage::KeySpawnLineY},
}};

}  // namespace

void EditorManager::ToggleBoxSave() {
    for (const ToggleGroup& group : kGroups) {
        // Only the shown direction is written; the other keeps what the record holds. Below, `at`
        // throws if the scene has fewer toggles than the line has places.
        SpawnLine& line = group.Line(*CSD, ToggleOn);
        for (std::size_t i = 0; i < line.size(); ++i) line[i] = (this->*group.toggles).at(i)->IsOn();
    }
}

void EditorManager::ToggleBoxLoad() {
    for (const ToggleGroup& group : kGroups) {
        const SpawnLine& line = group.Line(*CSD, ToggleOn);
        for (std::size_t i = 0; i < line.size(); ++i) (this->*group.toggles).at(i)->SetOnQuietly(line[i]);
    }
}

void EditorManager::clickAllCheckToggle(int type) {
    if (type < 0 || type >= std::ssize(kGroups)) return;
    // The record is untouched here; it picks the change up at the next `ToggleBoxSave`.
    for (Toggle* toggle : this->*kGroups[type].toggles) toggle->SetOnQuietly(m_selectAll[type]->IsOn());
}

void EditorManager::FindToggles() {
    const Node& groups = node().Child("CheckGroups");
    ToggleSwitch = &groups.Child<Toggle>("ToggleSwitch");
    ToggleSwitchText = &groups.Child<Text>("XroY");

    for (int type = 0; type < std::ssize(kGroups); ++type) {
        const ToggleGroup& group = kGroups[type];
        this->*group.toggles = groups.Child(group.name).GetAllInChildren<Toggle>();
        Toggle& all = groups.Child("AllCheckGroups").Child<Toggle>(EnumName(static_cast<TOGGLE_TYPE>(type)));
        all.changed.Subscribe(this, [this, type](bool) { clickAllCheckToggle(type); });
        // The position in this list is the type, so the groups must be added in table order, and
        // only once.
        m_selectAll.push_back(&all);
    }
}

void EditorManager::FollowToggleSwitch() {
    if (ToggleSwitch->IsOn() == ToggleOn) return;
    // The toggles must be stored before `ToggleOn` flips. Going from columns to rows, a later save
    // would write the columns' states into the rows' lines.
    ToggleBoxSave();
    ToggleOn = ToggleSwitch->IsOn();
    ToggleBoxLoad();
    ToggleSwitchText->SetText(ToggleOn ? "X" : "Y");
}

}  // namespace game
