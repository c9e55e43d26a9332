/*
 * Fires lines for the row, column and cross pieces, alone or paired with a partner, by handing the
 * work to the ability manager. `CheckCombine` decides which partners are accepted and
 * `CombineBrust` applies the same test again, recording the partner first so that `MissionApply`
 * can credit the pair. `SetColor` also restarts the piece's light on the right part of its sheet.
 */
#include "board/pieces/special/LineItem.h"

#include "abilities/AbilityManager.h"
#include "engine/render/ParticleSystem.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(LineXItem);
REGISTER_COMPONENT(LineYItem);
REGISTER_COMPONENT(LineCItem);

void LineItem::Brust(Action complete) {
    m_AbilityMgr->FireLine(m_ItemType, m_Board, m_Color);
    complete();
}

bool LineItem::CheckCombine(ItemType combinetype) const {
    using enum ItemType;
    // Relies on the order of `ItemType`, 1 to 4 from `Butterfly` to `Line_C`. A row or column
    // piece accepts 1 to 3 and so refuses a cross, while a cross accepts 1 to 4.
    return combinetype >= Butterfly && combinetype <= (m_ItemType == Line_C ? Line_C : Line_Y);
}

void LineItem::CombineBrust(ItemType combinetype, Action complete) {
    using enum ItemType;
    m_Conbinetype = combinetype;
    if (!CheckCombine(combinetype)) return complete();

    if (combinetype == Butterfly) {
        if (m_ItemType == Line_X) return m_AbilityMgr->Ability_LineXButterfly(std::move(complete));
        if (m_ItemType == Line_Y) return m_AbilityMgr->Ability_LineYButterfly(std::move(complete));
        return m_AbilityMgr->Ability_CrossButterfly(std::move(complete));
    }
    if (m_ItemType == Line_C) return m_AbilityMgr->Ability_CrossLine(m_Color, std::move(complete));
    m_AbilityMgr->Ability_LineLine(m_Color, std::move(complete));
}

void LineItem::SetColor(ColorType color) {
    TakeColor(color);
    if (!Light) return;
    Light->node().SetActive(true);
    Light->Stop();
    Tint(*Light, m_ownLight);
    // The light's sheet may hold a picture for each colour, in their order. A colourless piece takes the first.
    const bool colorless = m_MatchMgr->IsSpecialItemEx || m_Color == ColorType::None;
    // Colours count from 1 and frames from 0: `GREEN` is 3, so its part starts at 2 / `MaxColor`.
    const float frame = colorless ? 0 : static_cast<float>(static_cast<int>(m_Color) - 1) / MatchDefine::MaxColor;
    Light->settings.frame = {frame, frame};
    Light->Play();
}

void LineItem::MissionApply() {
    using enum ItemType;
    if (m_ItemType == Line_C) {
        Credit(
            MissionKind::Cross,
            {{Line_X, MissionKind::Cross_Line}, {Line_Y, MissionKind::Cross_Line}, {Line_C, MissionKind::Cross_Cross}});
    } else {
        Credit(MissionKind::Line, {{Line_X, MissionKind::Line_Line}, {Line_Y, MissionKind::Line_Line}});
    }
}

}  // namespace game
