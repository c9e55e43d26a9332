#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/palette/DropComp.h"
#include "editor/palette/EtcComp.h"
#include "editor/palette/ItemComp.h"
#include "editor/palette/PanelComp.h"
#include "engine/input/Input.h"

namespace engine {
class Toggle;
}

namespace game {

/// One button of the palette, with the pop-up that holds its entries. A left click selects the entry on show, and a
/// right click opens the pop-up. The class also knows every entry of the scene, which is how a stage's values find
/// their pictures.
///
/// Template key: `hint`, a sentence on how the entries are used.
class CompManager final : public Component, public PointerListener {
public:
    static inline PerScene<std::vector<ItemComp*>> m_ListItemComp;
    static inline PerScene<std::vector<PanelComp*>> m_ListPanelComp;
    static inline PerScene<std::vector<EtcComp*>> m_ListEtcComp;
    static inline PerScene<std::vector<DropComp*>> m_ListDropComp;

    Node* m_Extension = nullptr;
    Toggle* m_Toggle = nullptr;
    Image* m_ToggleImage = nullptr;
    Comp* ShowComp = nullptr;
    int Ext_Cnt = 0;
    bool m_ShowExtention = false;

    // Each gives the first such entry, or null.
    static ItemComp* GetItemComp(ItemType type, ColorType color);
    static PanelComp* GetPanelComp(PanelType type, int defence);
    static EtcComp* GetEtcComp(EtcType type);
    static DropComp* GetDropComp(DROP_DIR side);
    /// Forgets every entry.
    static void Destory_Comp();

    /// Puts the entry on the button and selects it.
    void SetShowComp(Comp& comp);
    /// Selects the entry and closes the pop-up.
    void SetSelectComp(Comp& comp);
    void SetShowExtension(bool show);

    void EventPointerClick(Key button, const PointerEvent& event);
    void OnLeftSingleClick(const Node& clicked);
    void OnRightSingleClick(const Node& clicked);

    void OnPointerClick(const PointerEvent& event) override { EventPointerClick(Key::MouseLeft, event); }
    void OnRightDown(const PointerEvent& event) override { EventPointerClick(Key::MouseRight, event); }

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void LateUpdate() override;

private:
    struct Click {
        Key button;
        const Node* target;
        double time;
    };

    static void Register(Comp& comp);
    bool IsSecondClick(Key button, const Node& target);
    void Select(Comp& comp);
    void BringExtensionIntoView();

    std::string m_hint;
    std::optional<Click> m_lastClick;
};

}  // namespace game
