#pragma once

#include <vector>

#include "board/pieces/ItemDrop.h"
#include "core/Enums.h"
#include "core/Prelude.h"
#include "engine/input/Pointer.h"

namespace game {

class AbilityManager;
class Board;
class EffectManager;
class MatchManager;
class UI_ThreeMatch;

/// What a kind of piece may do and what it is worth. The values are one table, in ItemManager.cpp.
struct ItemTraits {
    int CreateScore = 0;
    int DestoryScore = 0;
    bool Match = true;
    bool Switch = true;
    bool Drop = true;
    bool m_Brust = true;
    bool ArountBrust = false;   ///< A burst next to it bursts it too.
    bool HaveNextItem = false;  ///< It leaves something behind, so its cell cannot receive an earned piece.
};

/// Base of every piece. Pieces are pooled: the cell that takes one calls `Init`, and `Destroy` gives it back. It also
/// turns the player's presses and swipes into requests to the match controller.
///
/// Templates include Templates/Pieces/base. Whatever should vanish with the piece goes below its node "sprite".
/// Template key: `List_KindSprite` (see SpriteList.h).
class Item : public Component, public PointerListener, public ItemTraits {
public:
    static constexpr float kDestoryTime = 0.25f;
    static constexpr Color kShadowColor{0, 0, 0, 0.4f};

    // The touch in progress; there is one at a time.
    static inline PerScene<Event<Item*>> OnClickItem;
    static inline PerScene<bool> SwitchStart;     ///< A press may yet become a swipe.
    static inline PerScene<bool> SwitchingTouch;  ///< It has become one.
    static inline PerScene<Handle<Item>> touch_A;
    static inline PerScene<Handle<Item>> touch_B;
    // The pair of the latest swap: the piece that was dragged, and the other.
    static inline PerScene<Handle<Item>> Swap_A;
    static inline PerScene<Handle<Item>> Swap_B;

    std::vector<const Sprite*> List_KindSprite;  ///< By colour, red first.
    SpriteRenderer* m_SpriteRender = nullptr;
    Node* m_Actor = nullptr;  ///< Holds the whole picture, and takes the landing's nudge.

    Board* m_Board = nullptr;
    ItemType m_ItemType = ItemType::Normal;
    ColorType m_Color = ColorType::None;
    ItemType m_Conbinetype = ItemType::None;  ///< The partner's kind, while bursting in a combination.
    ItemDrop m_ItemDrop;
    int m_WarpPassCount = 0;

    // How the next burst goes.
    bool m_BrustEffect = true;
    bool m_BrustScore = true;
    bool m_BrustArround = true;
    bool m_BrustSound = true;
    float m_ItemDestoryTime = kDestoryTime;  ///< From hiding the piece to freeing its cell.
    bool m_MissionApplied = false;

    virtual void Init(Board* board, ItemType type, ColorType color);
    /// Takes over the state of another piece of the same kind.
    virtual void Copy(Item* /*item*/) {}
    virtual int GetDestoryScore(bool /*combo*/) { return DestoryScore; }

    // A kind that can be burst or taken calls `complete` exactly once. Its cell is busy until then.
    virtual void Brust(Action /*complete*/) {}
    virtual void Take(Action /*complete*/) {}
    virtual bool CheckCombine(ItemType /*combinetype*/) const { return false; }
    virtual void CombineBrust(ItemType combinetype, Action complete);

    /// Credits the piece's goals, once.
    virtual void MissionApply() { m_MissionApplied = true; }
    virtual void Destroy();
    /// Hides the piece now and destroys it after `time`.
    virtual void ReStore(float time);

    virtual void SetSprite(int index);
    virtual void ResetSprite();
    virtual void SetColor(ColorType color);
    virtual void SetSpriteRenderColor(Color color);
    virtual void OnClickAnimation();
    virtual void PlayEffect() {}

    /// A dark copy to lie under the piece while it flies; null when shadows are off.
    virtual Item* CreateShadow();
    virtual void DestoryShadow();
    /// On a shadow: takes up the target's animation.
    virtual void SyncShadow(Item* /*target*/) {}

    void SetVisible(bool visible);
    void SetBrustSound(bool snd) { m_BrustSound = snd; }
    /// Without `bBust` the piece goes silently, unseen and for no score.
    void SetDestroyTime(float destoryTime, bool bBust);
    void ResetPosition();
    void ResetTransform();

    ColorType GetRandomColor() const;
    /// The piece's own colour only when the stage offers no other.
    ColorType GetRandomOtherColor() const;
    void SetColorRandom() { SetColor(GetRandomColor()); }
    void SetColorRandomOther() { SetColor(GetRandomOtherColor()); }

    /// Marks the piece's cell busy.
    void Lock(bool bDropAnim) { SetLocked(true, bDropAnim); }
    void Unlock(bool bDropAnim) { SetLocked(false, bDropAnim); }
    bool CheackNeighbor(const Item* item) const;
    bool IsSpecialItem() const;
    bool IsLineItem() const;

    // Falling (ItemFall.cpp)

    /// Starts a fall; see `ItemDrop::Co_ItemDrop`. An inactive piece arrives at once.
    void DropAnim(Vec3 des, bool create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir);
    /// The squash of a landing.
    void ListDropAnim(DROP_DIR drop_Dir);
    void ClearDropAnim();

    // Touch (ItemTouch.cpp)

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// The swipe in progress has reached an empty cell.
    static void SwipeInto(Board& cell);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnDisable() override { StopAllRoutines(); }

    /// For `MissionApply`: true the first time that it is asked in the piece's life.
    bool ClaimCredit() { return !std::exchange(m_MissionApplied, true); }

    MatchManager* m_MatchMgr = nullptr;
    UI_ThreeMatch* m_UIMgr = nullptr;
    EffectManager* m_EffectMgr = nullptr;
    AbilityManager* m_AbilityMgr = nullptr;

private:
    friend class ItemDrop;

    void SetLocked(bool locked, bool bDropAnim);
    void Stretch(DROP_DIR drop_Dir);
    void Relax();
    void Nudge(DROP_DIR drop_Dir);

    Tween m_DropMovingSeq;
    Tween m_shapeTween;
};

}  // namespace game
