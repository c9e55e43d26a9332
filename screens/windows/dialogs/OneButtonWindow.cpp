/*
 * Fills one dialog with a title, a message and a row of picture slots, and runs the OK action when
 * it closes. The `SetUI` variants by number, booster or coin turn their arguments into texts and a
 * picture name, and end in the variant that takes strings; the one with a list fills several slots
 * itself. Both go through `SetTexts`, which clears what the previous use left, before the new
 * content is laid out. `OnInit` has to run before them, since `PlaceMessage` relies on the layout
 * it stores.
 */
#include "screens/windows/dialogs/OneButtonWindow.h"

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/AtlasManager.h"

namespace game {
namespace {

constexpr int kRewardTitleText = 18;
constexpr int kCoinsText = 250;
constexpr int kReceivedText = 251;
constexpr std::string_view kCoinPicture = "coin";

struct Booster {
    std::string_view picture;
    int nameText;
};
constexpr std::array<Booster, 3> kBoosters{{{"tool_01", 48}, {"tool_02", 49}, {"tool_03", 50}}};

// Null for an index outside 0 to 2, which the callers turn into an empty picture name.
const Booster* FindBooster(int itemIdx) {
    return itemIdx >= 0 && itemIdx < std::ssize(kBoosters) ? &kBoosters[itemIdx] : nullptr;
}

}  // namespace

REGISTER_COMPONENT(OneButtonWindow);

void OneButtonWindow::OnInit() {
    // Read only once: on a later run the message may stand where `PlaceMessage` moved it, and the
    // template's layout would be lost.
    if (std::exchange(m_init, true)) return;
    m_textPos = m_noticeText->node().position;
    m_textSize = m_noticeText->node().size;
}

void OneButtonWindow::SetUI(std::string_view titleText, std::string_view noticeText, int count,
                            std::string_view imageName, Action oKAction) {
    SetTexts(titleText, noticeText, std::move(oKAction));
    // The template must have at least one slot, as `SetSlot` does not check the index.
    SetSlot(0, imageName, count);
    m_showcase->SetActive(!imageName.empty());
    PlaceMessage(!imageName.empty());
}

void OneButtonWindow::SetUI(std::string_view titleText, std::string_view noticeText, const std::vector<SetInfo>& info,
                            Action oKAction) {
    SetTexts(titleText, noticeText, std::move(oKAction));
    // Entries beyond the number of slots are dropped, and slots beyond the number of entries stay
    // hidden as `SetTexts` left them.
    for (std::size_t i = 0; i < std::min(info.size(), m_imageSprite.size()); ++i)
        SetSlot(i, info[i].imageName, info[i].count);
    m_showcase->SetActive(!info.empty());
    PlaceMessage(true);
}

void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, std::string_view imageName, Action oKAction) {
    const auto textOf = [](int number) { return number < 0 ? std::string() : Localized(number); };
    SetUI(textOf(titleIndex), textOf(noticeIndex), count, imageName, std::move(oKAction));
}

void OneButtonWindow::SetUI(std::string_view titleText, std::string_view noticeText, int count, int itemIdx,
                            Action oKAction) {
    const Booster* booster = FindBooster(itemIdx);
    SetUI(titleText, noticeText, count, booster ? booster->picture : "", std::move(oKAction));
}

// Item 1, for example, gives the picture "tool_02" and text 49 as the first line of the message.
// An unknown item leaves that line empty and shows no picture.
void OneButtonWindow::SetUIByItemGet(int count, int itemIdx, Action oKAction) {
    const Booster* booster = FindBooster(itemIdx);
    const std::string name = booster ? Localized(booster->nameText) : "";
    SetUI(Localized(kRewardTitleText), name + "\n" + Localized(kReceivedText), count, itemIdx, std::move(oKAction));
}

void OneButtonWindow::SetUIByCoin(int titleIndex, int noticeIndex, int count, Action oKAction) {
    SetUI(titleIndex, noticeIndex, count, kCoinPicture, std::move(oKAction));
}

void OneButtonWindow::SetUIByCoinGet(int count, Action oKAction) {
    const std::string notice = Localized(kCoinsText) + "\n" + Localized(kReceivedText);
    SetUI(Localized(kRewardTitleText), notice, count, kCoinPicture, std::move(oKAction));
}

void OneButtonWindow::OnCreate() {
    m_titleText = &Label("title");
    m_noticeText = &Label("message");
    m_showcase = &node().Child("showcase");
    for (const Node* slot : node().Child("slots").Children()) {
        // Both lists grow together, so that one index finds the picture and the count of the same
        // slot.
        m_imageSprite.push_back(&slot->Child<Image>("picture"));
        m_countText.push_back(&slot->Child<Text>("count"));
    }
    Bind("ok", &OneButtonWindow::OnOKClickButton);
    Bind("close", &OneButtonWindow::ExitClick);
}

void OneButtonWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    BlockBoard(true);
}

void OneButtonWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    BlockBoard(node().IsActive());  // `CloseCall` may have opened it again.
}

// The close begins first, so that an action which opens this window anew cancels it.
void OneButtonWindow::CloseWith(Action& action) {
    // Taken out before closing, because whatever the close sets off may store a new action in the
    // same member, and that one must stay for its own click.
    Action taken = std::exchange(action, nullptr);
    Close();
    CallOnce(taken);
}

void OneButtonWindow::SetTexts(std::string_view titleText, std::string_view noticeText, Action oKAction) {
    m_oKButtonAction = std::move(oKAction);
    m_titleText->SetText(titleText);
    m_noticeText->SetText(noticeText);
    for (std::size_t slot = 0; slot < m_imageSprite.size(); ++slot) SetSlot(slot, "", -1);
}

// Without pictures the message takes the size of its parent and sits at its origin, using the room
// they leave.
void OneButtonWindow::PlaceMessage(bool belowPictures) {
    Node& message = m_noticeText->node();
    message.position = belowPictures ? m_textPos : Vec3(0);
    message.size = belowPictures ? m_textSize : message.Parent()->size;
}

void OneButtonWindow::SetSlot(std::size_t slot, std::string_view imageName, int count) {
    Image& picture = *m_imageSprite[slot];
    picture.sprite = AtlasManager::Instance()->GetSprite(imageName);
    picture.node().SetActive(!imageName.empty());
    // The slot shows when it has a picture or a count. A count of 0 appears as "+0", while -1 with
    // no picture hides the whole slot.
    picture.node().Parent()->SetActive(!imageName.empty() || count >= 0);
    m_countText[slot]->SetText("+" + std::to_string(count));
    m_countText[slot]->node().SetActive(count >= 0);
}

}  // namespace game
