/*
 * Holds three layers of nodes, for banners, sheets and toasts, and fills them from templates. It
 * also routes the back key to the topmost sheet and removes each toast when its time is up.
 */
#include "platform/local/screens/Overlay.h"

#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "platform/local/screens/Sheet.h"

namespace platform {

using engine::Node;

namespace {

constexpr float kToastTime = 6;  // The length of its clip.

Node& Make(std::string_view name, Node& parent) {
    return engine::Template::Load("Templates/Platform/" + std::string(name)).Instantiate(parent);
}

}  // namespace

REGISTER_COMPONENT(Overlay);

void Overlay::OnCreate() {
    m_banners = &node().Child("banners");
    m_sheets = &node().Child("sheets");
    m_toasts = &node().Child("toasts");
}

// The overlay is older than every scene, so this runs before the game looks at the key.
void Overlay::Update() {
    engine::Input& input = engine::Engine::Current().input();
    // With no sheet open the key is left untouched for the game. A sheet that is fading out still
    // counts until it is destroyed, so a second press does not slip through to the game.
    if (!input.WasPressed(engine::Key::Back) || m_sheets->ChildCount() == 0) return;
    input.Consume(engine::Key::Back);
    OpenSheets().back()->Back();
}

Node& Overlay::AddBanner(std::string_view name) {
    return Make(name, *m_banners);
}

Sheet& Overlay::OpenSheet(std::string_view name) {
    return Make(name, *m_sheets).Require<Sheet>();
}

std::vector<Sheet*> Overlay::OpenSheets() const {
    return m_sheets->GetAllInChildren<Sheet>();
}

void Overlay::ShowToast(std::string_view title, std::string_view body) {
    // A handle and not a reference, because `ClearToasts` may destroy the toast before its six
    // seconds are over; the timer then finds the handle empty and does nothing.
    const engine::Handle<Node> toast = Make("toast", *m_toasts);
    toast->Child<engine::Text>("title").SetText(title);
    toast->Child<engine::Text>("body").SetText(body);
    Invoke(kToastTime, [toast] {
        if (toast) toast->Destroy();
    });
}

void Overlay::ClearToasts() {
    for (Node* toast : m_toasts->Children()) toast->Destroy();
}

}  // namespace platform
