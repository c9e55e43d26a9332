/*
 * Runs a gift box through its stages: closed, shaking, open with a choice, and collected. OnInit
 * resets everything, after which the opener sets the contents with SetItem and, if wanted,
 * SetAdItem and SetBox. OpenBox starts the shake and the routine that waits for it, shows the
 * slots and then offers the buttons. An advertisement only changes the flag and the display; the
 * payment is worked out and made in OnClickRecv.
 */
#include "screens/windows/shop/AdRewardWindow.h"

#include "core/PlayerAssetManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/windows/shop/Goods.h"
#include "screens/windows/stage/StageAds.h"
#include "services/WhileAlive.h"
#include "services/ads/AdManager.h"

namespace game {
namespace {

// The distance of a side slot from the centre: two filled slots stand at -120 and 120.
constexpr float m_slotW = 120;
constexpr float m_slotH = 200;
constexpr float kFlightTime = 0.1f;
constexpr float kSwingTime = 0.1f;
constexpr float kSwingAngle = 10;
constexpr int kSwings = 6;

}  // namespace

REGISTER_COMPONENT(AdRewardWindow);

void AdRewardWindow::Slot::Fill(ItemType type, int count) {
    itemType = type;
    itemCount = count;
    // None (-1) and Gold (4) are no booster slots, so both get the coin picture. For None it stays
    // unseen, as FlyTo hides an unfilled slot.
    item->SetSprite(IconOfBooster(static_cast<int>(type)));
    itemLabel->SetText(TimesText(count));
}

void AdRewardWindow::Slot::FlyTo(float x) const {
    root->SetActive(IsFilled());
    tween::LocalMove(*root, {x, m_slotH, 0}, kFlightTime).SetEase(Ease::Linear);
}

void AdRewardWindow::OnInit() {
    // The routine is stopped before the shake that it waits for is killed, so that the kill cannot
    // send it on to the open box.
    m_opening.Stop();
    m_shake.Kill();
    m_boxSprite->rotation = 0;
    SetBox("gift_box_closed", "gift_box_open");
    m_boxSprite->SetActive(true);
    m_boxOpenSprite->SetActive(false);
    for (Slot& slot : m_slots) {
        // A flight still under way would move the slot again after its position is reset.
        tween::Kill(*slot.root);
        slot.root->SetActive(false);
        slot.root->position = Vec3(0);
        slot.Fill(ItemType::None, 0);
    }
    m_openBtn->SetActive(true);
    m_RecvBtn->SetActive(false);
    m_adsBtn->SetActive(false);
    // Stands for the doubling that is offered by default; SetAdItem replaces it with the extra
    // item's count.
    m_adItemCount->SetText(TimesText(2));
    m_adItemSptite->node().SetActive(false);
    isAditem = isAdShow = false;
    m_recvCall = nullptr;
}

// Has to come after OnInit, which empties the slots and drops the callback.
void AdRewardWindow::SetItem(std::string_view titleText, std::string_view infoText, ItemType slotType1,
                             ItemType slotType2, int count1, int count2, RecvCall recvCall) {
    m_slots[0].Fill(slotType1, count1);
    m_slots[1].Fill(slotType2, count2);
    m_titleLabel->SetText(titleText);
    m_infoLabel->SetText(infoText);
    m_recvCall = std::move(recvCall);
}

void AdRewardWindow::SetAdItem(ItemType slotType3, int count3) {
    isAditem = true;
    m_slots[2].Fill(slotType3, count3);
    m_adItemSptite->sprite = m_slots[2].item->sprite;
    m_adItemSptite->node().SetActive(true);
    m_adItemCount->SetText(TimesText(count3));
}

void AdRewardWindow::SetBox(std::string_view closedSprite, std::string_view openSprite) {
    m_boxClosedImage->SetSprite(closedSprite);
    m_boxOpenImage->SetSprite(openSprite);
}

void AdRewardWindow::OnClickOpen() {
    OpenBox();
    isAdShow = false;
    // Hiding this button also turns off the click on the box, which tests it, so the shake cannot
    // be started twice.
    m_openBtn->SetActive(false);
}

void AdRewardWindow::OnClickAd() {
    if (!RequireRewardedAd()) return;
    AdManager::Instance()->ShowRewardedVideo("AdRewardWindow", WhileAlive(this, [this] { OnAdWatched(); }));
}

void AdRewardWindow::OnClickRecv() {
    const auto& [first, second, extra] = m_slots;
    // Doubling applies only when no extra item is set. Counts of 3 and 1 pay 6 and 2 after an
    // advertisement; with an extra item they stay 3 and 1, and the extra is paid on top.
    const int factor = isAdShow && !isAditem ? 2 : 1;
    const int count1 = first.itemCount * factor, count2 = second.itemCount * factor;
    UpdateReward(first.itemType, count1);
    UpdateReward(second.itemType, count2);
    // If no extra item was set, this slot still holds None from OnInit and UpdateReward pays
    // nothing.
    if (isAdShow) UpdateReward(extra.itemType, extra.itemCount);
    // The first two amounts are those actually paid, doubling included.
    CallOnce(m_recvCall, count1, count2, extra.itemCount);
    SoundManager::Instance()->PlayEffect("coin");
    Close();
}

// Gold goes to the coins and None is skipped. The other values serve directly as booster slots, so
// Item1 is slot 0.
void AdRewardWindow::UpdateReward(ItemType type, int count) {
    if (type == ItemType::Gold) {
        PlayerAssetManager::Instance()->AddCoin(count);
    } else if (type != ItemType::None) {
        PlayerAssetManager::Instance()->AddItem(static_cast<int>(type), count);
    }
}

void AdRewardWindow::OnCreate() {
    m_boxSprite = &node().Child("box_closed");
    m_boxOpenSprite = &node().Child("box_open");
    m_boxClosedImage = &m_boxSprite->ChildAt(0).Require<Image>();
    m_boxOpenImage = &m_boxOpenSprite->Require<Image>();
    m_titleLabel = &Label("title");
    m_infoLabel = &Label("info");
    for (int i = 0; i < std::ssize(m_slots); ++i) {
        Node& root = node().Child("slots").ChildAt(i);
        m_slots[i] = {&root, &root.Child<Image>("picture"), &root.Child<Text>("count")};
    }
    m_openBtn = &Bind("open", &AdRewardWindow::OnClickOpen).node();
    m_RecvBtn = &Bind("collect", &AdRewardWindow::OnClickRecv).node();
    m_adsBtn = &Bind("watch", &AdRewardWindow::OnClickAd).node();
    // Kept because OnAdWatched moves the button; OfferChoice puts it back here.
    m_RecvBtnPos = m_RecvBtn->position;
    m_adItemSptite = &m_adsBtn->Child<Image>("extra");
    m_adItemCount = &Label("watch/label");
    // The closed box works as a second open button for as long as the real one is shown.
    Bind("box_closed", [this] {
        if (m_openBtn->IsActive()) OnClickOpen();
    });
}

void AdRewardWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // While the shake is alive its sound is still playing, and ViewItem, which normally stops it,
    // may not be reached. After the shake there is nothing left to stop.
    if (!m_shake.IsAlive() || IsSceneEnding()) return;
    m_shake.Kill();
    SoundManager::Instance()->StopEffect("box_open");
}

void AdRewardWindow::OpenBox() {
    m_infoLabel->SetText("");
    // Plays until ViewItem or OnDisable stops it.
    SoundManager::Instance()->PlayEffect("box_open", true);
    const auto swingTo = [this](float angle) {
        return tween::Rotate(*m_boxSprite, angle, kSwingTime).SetEase(Ease::Linear);
    };
    m_shake = Sequence(node())
                  .Append(swingTo(-kSwingAngle))
                  .Append(swingTo(kSwingAngle).SetLoops(kSwings, LoopType::Yoyo))
                  .Append(swingTo(0));
    // Started after m_shake is set, because the routine waits on that very sequence.
    m_opening = StartRoutine(Co_Open());
}

Routine AdRewardWindow::Co_Open() {
    co_await Finished(m_shake);
    m_boxSprite->SetActive(false);
    m_boxOpenSprite->SetActive(true);
    ViewItem();
    // Lets the slots arrive before the buttons appear.
    co_await Seconds(kFlightTime);
    OfferChoice();
}

void AdRewardWindow::ViewItem() {
    SoundManager::Instance()->StopEffect("box_open");
    SoundManager::Instance()->PlayEffect("reward");
    // A single filled slot flies to the centre; two go to -120 and 120.
    const float spread = m_slots[0].IsFilled() && m_slots[1].IsFilled() ? m_slotW : 0;
    m_slots[0].FlyTo(-spread);
    m_slots[1].FlyTo(spread);
}

void AdRewardWindow::OfferChoice() {
    constexpr int kDoubleText = 82, kExtraText = 83;
    m_RecvBtn->position = m_RecvBtnPos;
    m_RecvBtn->SetActive(true);
    m_adsBtn->SetActive(true);
    m_infoLabel->SetText(Localized(isAditem ? kExtraText : kDoubleText));
}

void AdRewardWindow::OnAdWatched() {
    isAdShow = true;
    // With the advertisement button gone, the collect button takes the place of the open button.
    m_RecvBtn->position = m_openBtn->position;
    m_adsBtn->SetActive(false);
    m_infoLabel->SetText("");

    const auto& [first, second, extra] = m_slots;
    if (!isAditem) {
        for (const Slot* slot : {&first, &second}) {
            // Only the label is doubled. itemCount must stay as it is, since OnClickRecv applies
            // the factor itself and would otherwise pay four times the amount.
            slot->itemLabel->SetText(TimesText(2 * slot->itemCount));
            Pulse(slot->itemLabel->node());
        }
    } else if (first.IsFilled() == second.IsFilled()) {
        // The first two are either both filled, leaving the centre free between -120 and 120, or
        // both empty. With just one filled, that one moves from the centre to -120 and the extra
        // item goes to 120.
        extra.FlyTo(0);
    } else {
        (first.IsFilled() ? first : second).FlyTo(-m_slotW);
        extra.FlyTo(m_slotW);
    }
}

}  // namespace game
