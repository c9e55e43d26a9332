/*
 * Decides what enters a cell that needs a piece, then starts its fall. A top cell and a creator
 * each walk a list of offers through TrySpawn and stop at the first that is due, with a plain
 * piece as the last resort. A warp exit makes no such choice: it takes over the piece that is
 * dropping at its entrance.
 */
#include "board/Board.h"
#include "board/Creators.h"
#include "board/ItemManager.h"
#include "core/stage/Stage.h"
#include "match/MissionManager.h"

namespace game {
namespace {

/// What the top of a chain offers, in order. A plain piece is always due.
constexpr std::array kTopOffers{kAnyFood,          ItemType::Spiral,    ItemType::Donut, ItemType::TimeBomb,
                                ItemType::Mystery, ItemType::Chameleon, ItemType::Key,   ItemType::Normal};

}  // namespace

// Hands out the tutorial colours front first. The flag goes off with the last one, so later calls
// return nothing.
std::optional<ColorType> Board::TakeSeed() {
    std::vector<ColorType>& seeds = *ListSeed;
    if (!*IsTutorialSeed || seeds.empty()) return std::nullopt;
    const ColorType color = seeds.front();
    seeds.erase(seeds.begin());
    *IsTutorialSeed = !seeds.empty();
    return color;
}

bool Board::TopSpawnItem() {
    // This test comes before TakeSeed, so a cell off the spawn line uses up no seed.
    if (!m_stage->defaultSpawnLine[X] || (m_stage->isUseGravity && !m_stage->defaultSpawnLineY[Y])) return false;

    if (const std::optional<ColorType> seed = TakeSeed()) {
        GenItem(ItemType::Normal, *seed, true);
    } else {
        for (const ItemType offer : kTopOffers) {
            if (TrySpawn(offer, true)) break;
        }
    }
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem(Board* top) {
    if (IsWarpOutBoard) {
        if (!top->IsNowItemDrop()) return false;
        m_warpOutPanel->PlayEffect();
        top->m_warpInPanel->PlayEffect();
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top->IsCreatorEmpty) return TopSpawnItem();

    const auto creator = std::ranges::find_if(kCreators, [top](const Creator& kind) { return top->*kind.flag; });
    if (creator == kCreators.end()) return false;
    // A creator with one offer has None as its second. IsCreate has no rule for None and refuses
    // it, so Creator_Key tries Key, None, then Normal.
    for (const ItemType offer : {creator->first, creator->second, ItemType::Normal}) {
        if (TrySpawn(offer, false)) break;
    }
    top->GetPanel(creator->panel)->AddAction();
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem_Side(Board* side) {
    return side && side->IsCreatorEmpty && TopSpawnItem();
}

/// Creates a piece of that kind just upstream of the cell, if one is due.
bool Board::TrySpawn(ItemType type, bool istop) {
    if (type == kAnyFood) return MissionManager::Instance()->CreatFoodItem(this, istop);
    // A yes from IsCreate has already booked the piece, so GenItem must follow.
    if (type != ItemType::Normal && !m_itemMgr->IsCreate(type, this, istop)) return false;

    const bool colourless = type == ItemType::Spiral || type == ItemType::Donut;
    GenItem(type, colourless ? ColorType::None : ColorType::Rnd, true);
    return true;
}

}  // namespace game
