/*
 * Runs one palette button and its pop-up, and looks up entries by their values. OnCreate files the
 * pop-up's entries in lists shared by the scene, and the first frame puts the first entry on the
 * button. Clicks end in Select, which hands the entry and its description to the EditorManager.
 * LateUpdate follows the editor's selection, so a button goes dark when another one's entry is
 * chosen.
 */
#include "editor/palette/CompManager.h"

#include "editor/EditorManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace game {

REGISTER_COMPONENT(CompManager);

namespace {

constexpr float kEntrySize = 60;
constexpr double kDoubleClickTime = 0.3;

template <class Entry, class Test>
Entry* FirstOf(const std::vector<Entry*>& entries, Test test) {
    const auto found = std::ranges::find_if(entries, [&](const Entry* entry) { return test(*entry); });
    return found == entries.end() ? nullptr : *found;
}

}  // namespace

ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
    return FirstOf(*m_ListItemComp, [=](const ItemComp& c) { return c.m_ItemType == type && c.m_ColorType == color; });
}

PanelComp* CompManager::GetPanelComp(PanelType type, int defence) {
    // Both values must match exactly; a defence that no entry has gives null, not the nearest one.
    return FirstOf(*m_ListPanelComp, [=](const PanelComp& c) { return c.m_PanelType == type && c.Defence == defence; });
}

EtcComp* CompManager::GetEtcComp(EtcType type) {
    return FirstOf(*m_ListEtcComp, [=](const EtcComp& c) { return c.m_EtcType == type; });
}

DropComp* CompManager::GetDropComp(DROP_DIR side) {
    return FirstOf(*m_ListDropComp, [=](const DropComp& c) { return c.m_DropDir == side; });
}

void CompManager::Destory_Comp() {
    // The lists hold bare pointers, so clearing them destroys no entry.
    m_ListItemComp->clear();
    m_ListPanelComp->clear();
    m_ListEtcComp->clear();
    m_ListDropComp->clear();
}

void CompManager::SetShowComp(Comp& comp) {
    comp.ShowOn(*m_ToggleImage);
    ShowComp = &comp;
    Select(comp);
}

void CompManager::SetSelectComp(Comp& comp) {
    Select(comp);
    m_Toggle->SetOn(true);
    SetShowExtension(false);
}

void CompManager::SetShowExtension(bool show) {
    m_ShowExtention = show;
    m_Extension->SetActive(show);
    if (show) BringExtensionIntoView();
}

void CompManager::EventPointerClick(Key button, const PointerEvent& event) {
    const Node* clicked = Input::Hit(Layer::Interface, event.screen);
    // A click that hits nothing is not remembered, as the test stops before IsSecondClick.
    if (!clicked || IsSecondClick(button, *clicked)) return;
    button == Key::MouseLeft ? OnLeftSingleClick(*clicked) : OnRightSingleClick(*clicked);
}

void CompManager::OnLeftSingleClick(const Node& clicked) {
    // A click on the button itself lies under no entry and leaves ShowComp as it was, so the next
    // line selects the entry already on show.
    if (Comp* entry = clicked.GetInParents<Comp>()) SetShowComp(*entry);
    SetSelectComp(*ShowComp);
}

void CompManager::OnRightSingleClick(const Node& /*clicked*/) {
    if (Ext_Cnt > 1) SetShowExtension(!m_ShowExtention);
}

void CompManager::Configure(const Props& props) {
    props.Read("hint", m_hint);
}

void CompManager::OnCreate() {
    m_Extension = &node().Child("Extension");
    // One square per child: four children make a pop-up of 60 by 240.
    m_Extension->size = kEntrySize * Vec2(1, m_Extension->ChildCount());
    m_Toggle = &node().Require<Toggle>();
    m_ToggleImage = &node().Child<Image>("face");
    for (Comp* comp : m_Extension->GetAllInChildren<Comp>()) {
        comp->Init();
        Register(*comp);
    }
}

void CompManager::OnFirstFrame() {
    const std::vector<Comp*> entries = m_Extension->GetAllInChildren<Comp>();
    Ext_Cnt = static_cast<int>(entries.size());
    node().Child("more").SetActive(Ext_Cnt > 1);
    // `at` throws on an empty pop-up, so a button needs at least one entry.
    SetShowComp(*entries.at(0));
}

// Only the selection's button is lit, and a press anywhere else puts the pop-up away.
void CompManager::LateUpdate() {
    const bool selected = EditorManager::Instance()->SelectComp() == ShowComp;
    if (m_Toggle->IsOn() != selected) m_Toggle->SetOn(selected);

    const Input& input = Engine::Current().input();
    if (!m_ShowExtention || !(input.WasPressed(Key::MouseLeft) || input.WasPressed(Key::MouseRight))) return;
    // Presses that this button receives are left to its click handlers. Otherwise the right press
    // that opens the pop-up could close it again here, and a press on an entry would hide it
    // before the click.
    if (Input::Listener(Layer::Interface, input.PointerPosition()) != &node()) SetShowExtension(false);
}

void CompManager::Register(Comp& comp) {
    if (auto* item = dynamic_cast<ItemComp*>(&comp)) m_ListItemComp->push_back(item);
    if (auto* panel = dynamic_cast<PanelComp*>(&comp)) m_ListPanelComp->push_back(panel);
    if (auto* drop = dynamic_cast<DropComp*>(&comp)) m_ListDropComp->push_back(drop);
    if (auto* etc = dynamic_cast<EtcComp*>(&comp)) m_ListEtcComp->push_back(etc);
}

bool CompManager::IsSecondClick(Key button, const Node& target) {
    // The click is stored even when it is then ignored, so the time runs from the latest one: of
    // clicks at 0, 0.2 and 0.4 seconds, both the second and the third are dropped. Another button
    // or target counts as a fresh click.
    const std::optional<Click> last = std::exchange(m_lastClick, Click{button, &target, Time::Now()});
    return last && last->button == button && last->target == &target && Time::Now() - last->time < kDoubleClickTime;
}

void CompManager::Select(Comp& comp) {
    const auto words = [](const Node& below, const char* label) { return below.Child<Text>(label).GetText(); };
    EditorManager& editor = *EditorManager::Instance();
    editor.SetSelectComp(&comp);
    // The caption belongs to the button and the detail to the entry, so both nodes need their text
    // child.
    editor.DescribeBrush(words(node(), "caption"), words(comp.node(), "detail"), m_hint);
}

/// Over the other buttons, and within the palette's height.
void CompManager::BringExtensionIntoView() {
    const Node& palette = *node().Parent();
    node().SetSiblingIndex(palette.ChildCount());
    // Half the height left over, or 0 for a pop-up taller than the palette, which is then centred.
    // The lower bound also keeps the limits of `clamp` in order.
    const float reach = std::max(0.f, (palette.size.y - m_Extension->size.y) / 2);
    // The position is relative to the button, hence the subtraction. With a palette of 600, a
    // pop-up of 240 and the button at 250, reach is 180 and the offset is -70.
    m_Extension->position.y = std::clamp(node().position.y, -reach, reach) - node().position.y;
}

}  // namespace game
