#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// A gift box that pays what its opener has put in. Watching an advertisement doubles that or, if the opener has set
/// one, adds an extra item instead. Only collecting closes it. It opens as a present; an opener whose button shows
/// another box, as the star exchange's chest, gives it that box's pictures.
class AdRewardWindow final : public BackBaseWindow {
public:
    enum class ItemType { None = -1, Item1, Item2, Item3, Gold = 4 };
    /// Hears the amounts of the three slots, once they have been paid. The extra item's is told even if it was not.
    using RecvCall = std::function<void(int, int, int)>;

    void OnInit() override;
    void BackButtonClick() override {}

    void SetItem(std::string_view titleText, std::string_view infoText, ItemType slotType1, ItemType slotType2,
                 int count1, int count2, RecvCall recvCall);
    void SetAdItem(ItemType slotType3, int count3);
    /// The sprites of the box before and after it opens, until the window opens again.
    void SetBox(std::string_view closedSprite, std::string_view openSprite);

    void OnClickOpen();
    void OnClickAd();
    void OnClickRecv();
    static void UpdateReward(ItemType type, int count);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    struct Slot {
        Node* root = nullptr;
        Image* item = nullptr;
        Text* itemLabel = nullptr;
        ItemType itemType = ItemType::None;
        int itemCount = 0;

        bool IsFilled() const { return itemType != ItemType::None; }
        void Fill(ItemType type, int count);
        /// Shows the slot, if it is filled, and sends it to its place above the box.
        void FlyTo(float x) const;
    };

    void OpenBox();
    Routine Co_Open();
    void ViewItem();
    void OfferChoice();
    void OnAdWatched();

    Node* m_boxSprite = nullptr;
    Node* m_boxOpenSprite = nullptr;
    Image* m_boxClosedImage = nullptr;
    Image* m_boxOpenImage = nullptr;
    Text* m_titleLabel = nullptr;
    Text* m_infoLabel = nullptr;
    std::array<Slot, 3> m_slots;  ///< The last holds the extra item.
    Node* m_openBtn = nullptr;
    Node* m_RecvBtn = nullptr;
    Node* m_adsBtn = nullptr;
    Vec3 m_RecvBtnPos{0};
    Image* m_adItemSptite = nullptr;
    Text* m_adItemCount = nullptr;
    bool isAdShow = false;
    bool isAditem = false;
    RecvCall m_recvCall;
    RoutineHandle m_opening;
    Sequence m_shake;
};

}  // namespace game
