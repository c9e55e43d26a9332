/*
 * Shows one goal by switching between parts that OnCreate finds and hides. SetInfo fills the item
 * for a new goal, and SetLabel alone is enough when the count changes. The sprite name comes from
 * a table indexed by the goal's kind.
 */
#include "screens/hud/GoalItem.h"

#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/AtlasManager.h"

namespace game {

REGISTER_COMPONENT(GoalItem);

std::string_view GoalItem::GetMissionSpriteName(MissionKind kind) {
    // clang-format off
    static constexpr std::string_view kPictures[] = {
        "",
        "item_01", "item_02", "item_03", "item_04", "item_05", "item_06",
        "item_donut", "item_spiral", "panel_bread_01", "panel_lolly_cage_01", "panel_ice_cage_01",
        "panel_cracker_rnd", "panel_bottle_01", "panel_s_tree_01",
        "Mission_L", "Mission_LL",
        "Mission_C", "Mission_LC", "Mission_CC",
        "Mission_B", "Mission_BL", "Mission_BC", "Mission_BB",
        "Mission_R", "Mission_LR", "Mission_CR", "Mission_BR", "Mission_RR",
        "Mission_TimeBomb", "panel_wafer_01",
        "Food_01", "Food_02", "Food_03", "Food_04", "Food_05", "Food_06",
        "Mission_Bear", "panel_icecream_01", "panel_jam", "panel_Stele",
    };
    // clang-format on
    static_assert(std::size(kPictures) == static_cast<int>(MissionKind::Stele) + 1);
    // A negative kind turns into a huge index here, so the single comparison below rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(kind);
    return index < std::size(kPictures) ? kPictures[index] : "";
}

void GoalItem::OnCreate() {
    m_sprite = &node().Child<Image>("picture");
    m_mask = &node().Child<Image>("highlight");
    m_count = &node().Child<Text>("count");
    m_check = &node().Child<Image>("tick");
    m_hitEffect = &node().Child<ParticleSystem>("sparks");

    // The picture loses only its Image component and its node stays active, while the other parts
    // are switched off as nodes. SetSprite enables the picture again.
    m_sprite->SetEnabled(false);
    for (Node* part : {&m_mask->node(), &m_count->node(), &m_check->node()}) part->SetActive(false);
}

// A shortcut for whoever tunes the sparks.
void GoalItem::Update() {
    if (Engine::Current().input().TypedText().find_first_of("iI") != std::string::npos) m_hitEffect->Play();
}

void GoalItem::SetInfo(const MissionInfo& info, bool bScale) {
    m_info = info;
    SetSprite(info.kind);
    m_mask->node().SetActive(bScale);
    SetLabel(info.count, false);
}

void GoalItem::SetSprite(MissionKind kind) {
    m_sprite->node().scale = Vec2(1);
    m_sprite->SetEnabled(true);
    // The highlight takes the same sprite, so the gleam has the outline of the picture.
    m_sprite->sprite = m_mask->sprite = AtlasManager::Instance()->GetSprite(GetMissionSpriteName(kind));
}

void GoalItem::SetLabel(int num, bool eff) {
    // Number and tick exclude each other: 3 shows "3", while 0 or less shows the tick and leaves
    // the old text unchanged on its hidden node.
    m_count->node().SetActive(num > 0);
    m_check->node().SetActive(num <= 0);
    if (num > 0) m_count->SetText(std::to_string(num));

    if (eff)
        m_hitEffect->Play();
    else
        m_hitEffect->Stop();
}

Vec3 GoalItem::LandingPoint() const {
    return m_sprite->node().WorldPosition();
}

}  // namespace game
