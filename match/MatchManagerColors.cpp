/*
 * Decides which colours can be drawn and how often the last of them comes up. Stage data fills
 * m_AppearColor, and after repeated failures a colour that the stage does not need is dropped or
 * made rarer. Draws read that list together with m_CrazyColorProb, so the rarer colour has to
 * stand last. The adjustment for failures edits the list and therefore needs the stage's colours
 * loaded first.
 */
#include "core/save/StageSaveData.h"
#include "match/MatchManager.h"

namespace game {
namespace {

constexpr std::array kColorsDescending{ColorType::ORANGE, ColorType::PURPLE, ColorType::BLUE,
                                       ColorType::GREEN,  ColorType::YELLOW, ColorType::RED};

constexpr int kFailsToThinAColor = 4;
constexpr int kFailsToDropAColor = 9;
/// The chance of leaving out the last colour is counted in tenths: from ten on, it is never drawn.
constexpr int kDrawsInTen = 10;
/// With a single colour to draw, everything would match for ever.
constexpr int kFewestColorsDrawn = 2;

bool IsColoredPanel(const PanelData& layer, ColorType color) {
    // For these two panel types, defence holds the number of the colour.
    const bool hasColor = layer.paneltype == PanelType::Ring || layer.paneltype == PanelType::Cracker;
    return hasColor && layer.defence == static_cast<int>(color);
}

}  // namespace

void MatchManager::StageSetting() {
    m_AppearColor.clear();
    for (int index = 0; index < MatchDefine::MaxColor; ++index) {
        if (m_CSD->appearColor[index]) m_AppearColor.push_back(static_cast<ColorType>(index + 1));
    }
}

ColorType MatchManager::GetRandomColor() const {
    int count = static_cast<int>(m_AppearColor.size());
    // Range leaves out its upper bound. At a chance of 3, rolls 0 to 2 out of 0 to 9 hide the last
    // colour, and the draw is even among the others.
    if (m_CrazyColorProb > 0 && Random::Rules().Range(0, 10) < m_CrazyColorProb) --count;
    return m_AppearColor[Random::Rules().Range(0, count)];
}

void MatchManager::SetBonusTimeRandomColor() {
    m_AppearColor.assign(kColorsDescending.begin(), kColorsDescending.end());
    // A chance left over from the stage would make red, now last in the list, come up less often.
    m_CrazyColorProb = 0;
}

void MatchManager::CrazyLevelSetting() {
    const int fails = SavedStage().m_failCnt;
    m_CrazyColorProb = 0;
    if (fails < kFailsToThinAColor) return;
    const bool neverDrawn = fails - 1 >= kDrawsInTen;
    // After 11 failures the chance is 10, which takes one colour out for good, so a stage with two
    // colours is left as it is.
    if (std::ssize(m_AppearColor) - (neverDrawn ? 1 : 0) < kFewestColorsDrawn) return;

    if (fails >= kFailsToDropAColor && std::ssize(m_AppearColor) > MatchDefine::AppearColorMin) {
        if (const auto dropped = SpareColor()) std::erase(m_AppearColor, *dropped);
    }
    // A colour dropped above is no longer in play, so this search settles on another one.
    if (const auto thinned = SpareColor()) {
        m_CrazyColorProb = fails - 1;
        std::erase(m_AppearColor, *thinned);
        m_AppearColor.push_back(*thinned);
    }
}

std::optional<ColorType> MatchManager::SpareColor() const {
    for (const ColorType color : kColorsDescending) {
        if (TryCrazyLevelColor(color)) return color;
    }
    return std::nullopt;
}

/// Whether the colour is in play, and neither a goal nor a panel needs it.
bool MatchManager::TryCrazyLevelColor(ColorType color) const {
    if (std::ranges::count(m_AppearColor, color) == 0) return false;

    const auto kind = static_cast<MissionKind>(color);
    if (m_CSD->isOrderNMission && std::ranges::count(m_CSD->missionInfo, kind, &MissionInfo::kind) > 0) return false;

    for (const Pannels& cell : m_CSD->panels) {
        for (const PanelData& layer : cell.listinfo) {
            if (IsColoredPanel(layer, color)) return false;
        }
    }
    return true;
}

}  // namespace game
