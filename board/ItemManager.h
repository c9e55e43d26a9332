#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "board/pieces/Item.h"
#include "core/MatchDefine.h"
#include "core/Prelude.h"
#include "core/stage/MysteryData.h"
#include "core/stage/S_TreeData.h"

namespace game {

/// One row of the piece table.
struct ItemObj {
    ItemType m_ItemType;
    std::string_view m_ItemObj;  ///< The template's name in Templates/Pieces.
    ItemTraits traits;
};

/// How much a piece stretches as it falls and squashes as it lands.
enum class ItemHardness { HARD, NORMAL, SOFT };

/// The piece factory: it knows every kind's template, flags and scores, decides when blocker pieces are fed in, and
/// holds the tuning of falls.
///
/// Template keys: the fall tuning from `CreateStartSpeed` to `m_DropMovingCurve`, and `Shadow`.
class ItemManager final : public Component, public SingleInstance<ItemManager> {
public:
    static const std::span<const ItemObj> List_Item;

    // For each kind that is fed in: the moves since it last was, how many came then, and whether one has come since
    // the latest move.
    int Spiral_Interval = 0, Spiral_SpawnCnt = 0;
    int Donut_Interval = 0, Donut_SpawnCnt = 0;
    int TimeBomb_Interval = 0, TimeBomb_SpawnCnt = 0;
    int Mystery_Interval = 0, Mystery_SpawnCnt = 0;
    int Chameleon_Interval = 0, Chameleon_SpawnCnt = 0;
    int Key_Interval = 0, Key_SpawnCnt = 0;
    bool Spiral_Create = false, Donut_Create = false, TimeBomb_Create = false;
    bool Mystery_Create = false, Chameleon_Create = false, Key_Create = false;

    MysteryData m_MysteryData;
    std::optional<S_TreeData> m_S_TreeData;

    // Falls: speeds in world units a second, and what they gain each frame.
    float CreateStartSpeed = 7.4f;
    float ExistStartSpeed = 0.6f;
    float CreateAccel = 0.04f;
    float ExistAccel = 0.07f;
    bool AccelSpeed = false;  ///< The gain keeps growing beyond the first cell.
    float MaxSpeed = 16;
    ItemHardness Hardness = ItemHardness::NORMAL;
    bool DropMoving = false;  ///< A landing piece rebounds a little.
    Curve m_DropMovingCurve = Curve::Ramp();

    bool Shadow = false;  ///< Flying pieces cast shadows.

    /// At a stage's start. The mystery, chameleon and key counters carry over from the stage before.
    void Init();
    /// A pooled piece under the game field, which the caller gives `Init`. Null for a kind that the table lacks.
    Item* CreateItem(ItemType type);
    /// A kind's flags and scores, without making one. Null for a kind that the table lacks.
    static const ItemTraits* GetItemInfo(ItemType type);
    /// Returns every plain piece to the pool.
    void Init_ObjectPool_Item();
    /// The display colour. `None` gives any of the six.
    static Color GetColor(ColorType color);

    // Feeding (ItemManagerSpawn.cpp)

    /// Whether a piece of that kind is due in `bd`; a yes books it. A creator (`istop` false) ignores the spawn lines
    /// of the kinds that have creators.
    bool IsCreate(ItemType type, const Board* bd, bool istop);
    bool IsCreateSpiral(const Board* bd, bool istop) { return IsCreate(ItemType::Spiral, bd, istop); }
    bool IsCreateDonut(const Board* bd) { return IsCreate(ItemType::Donut, bd, true); }
    bool IsCreateTimeBomb(const Board* bd, bool istop) { return IsCreate(ItemType::TimeBomb, bd, istop); }
    bool IsCreateMystery(const Board* bd) { return IsCreate(ItemType::Mystery, bd, true); }
    bool IsCreateChameleon(const Board* bd) { return IsCreate(ItemType::Chameleon, bd, true); }
    bool IsCreateKey(const Board* bd, bool istop) { return IsCreate(ItemType::Key, bd, istop); }

    // Once for each move.
    void Spiral_IntervalApply() { IntervalApply(ItemType::Spiral); }
    void Donut_IntervalApply() { IntervalApply(ItemType::Donut); }
    void TimeBomb_IntervalApply() { IntervalApply(ItemType::TimeBomb); }
    void Mystery_IntervalApply() { IntervalApply(ItemType::Mystery); }
    void Chameleon_IntervalApply() { IntervalApply(ItemType::Chameleon); }
    void Key_IntervalApply() { IntervalApply(ItemType::Key); }

    // Books a piece that came by some other way.
    void Spiral_ItemCreateApply() { ItemCreateApply(ItemType::Spiral); }
    void Donut_ItemCreateApply() { ItemCreateApply(ItemType::Donut); }
    void TimeBomb_ItemCreateApply() { ItemCreateApply(ItemType::TimeBomb); }
    void Mystery_ItemCreateApply() { ItemCreateApply(ItemType::Mystery); }
    void Chameleon_ItemCreateApply() { ItemCreateApply(ItemType::Chameleon); }
    void Key_ItemCreateApply() { ItemCreateApply(ItemType::Key); }

protected:
    void Configure(const Props& props) override;

private:
    void IntervalApply(ItemType type);
    void ItemCreateApply(ItemType type);

    bool m_tablesLoaded = false;
};

}  // namespace game
