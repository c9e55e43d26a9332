#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/Prelude.h"
#include "engine/input/Pointer.h"

namespace game {

class Board;
class Panel;

/// A panel's answer to a hit: whether it took it.
using HitCallback = std::function<void(bool isbrust, Panel* panel)>;

/// What a kind of panel lets happen in its cell, and what it is worth. The values are one table, in PanelManager.cpp.
struct PanelTraits {
    int CreateScore = 0;
    int DestoryScore = 0;  ///< For each hit.

    bool ItemExist = true;        ///< A piece may stand here,
    bool ItemDrop = true;         ///< fall on,
    bool ItemMatch = true;        ///< match,
    bool ItemSwitch = true;       ///< be swapped,
    bool ItemBrust = true;        ///< and burst.
    bool PanelBrust = true;       ///< The panel can be hit,
    bool PanelDestroy = true;     ///< goes when it is broken,
    bool ArountBrust = true;      ///< and feels a burst next to it.
    bool TogetherMission = true;  ///< The cell still serves goals.

    bool IsCage() const { return ItemExist && !ItemDrop; }
    bool IsFixed() const { return !ItemExist && !PanelDestroy; }
    bool IsNeverMission() const { return !TogetherMission && !PanelDestroy; }
};

/// Base of everything on a cell that is not its piece: floors, holes, blockers and marks. Panels are pooled, so a kind
/// resets whatever it keeps in `Init`. The cell decides when a panel is hit and what follows; the kind only reacts.
///
/// Templates include Templates/Panels/base. Template key: `List_Sprite` (see SpriteList.h).
class Panel : public Component, public PointerListener, public PanelTraits {
public:
    std::vector<const Sprite*> List_Sprite;
    SpriteRenderer* m_SpriteRender = nullptr;
    Board* m_Board = nullptr;  ///< For a panel that covers several cells, the top left one.
    PanelType m_PanelType = PanelType::Default_Full;
    int Defence = 1;  ///< Hit points; for some kinds a colour, a shape or a choice of sprite.
    int Value = 0;    ///< The number of a warp pair, or the index of a stele's anchor.

    /// How far behind the pieces that kind lies.
    static constexpr float DepthOf(PanelType type) {
        const float depth = static_cast<float>(type) / 100;
        return depth > 0 ? depth : depth - 0.5f;
    }

    virtual void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo);
    /// A kind that the cell may hit answers exactly once. `arroundRoot` is the neighbour whose burst this is, if any.
    virtual void Brust(Board* /*arroundRoot*/, HitCallback /*complete*/) {}
    /// The panel has appeared during play.
    virtual void Create() {}
    virtual void MissionApply() {}
    /// Shows sprite number `def`, counted from 1, if there is one.
    virtual void SetSprite(int def);
    /// A creator has fed a piece in.
    virtual void AddAction() {}
    /// Swells the sprite, holds it for `interval`, and lets it shrink back.
    virtual void PlaySpriteAni(float interval);
    virtual void PlayEffect() {}

    void SetVisible(bool visible);
    void Shake(float power, float duration, int count);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;

private:
    void RestSprite();

    Vec3 m_spriteHome{0};
    Tween m_pop;
    Tween m_shake;
};

}  // namespace game
