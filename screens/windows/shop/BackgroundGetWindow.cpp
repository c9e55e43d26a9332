/*
 * Shows the sprite that the opener names, looked up in the atlas, and closes on either button.
 */
#include "screens/windows/shop/BackgroundGetWindow.h"

#include "engine/ui/Image.h"
#include "screens/widgets/AtlasManager.h"

namespace game {

REGISTER_COMPONENT(BackgroundGetWindow);

void BackgroundGetWindow::SetUI(std::string_view sprite) {
    m_image->sprite = AtlasManager::Instance()->GetSprite(sprite);
    // Fits the image to the new sprite's own size instead of keeping the previous one's.
    m_image->SetNativeSize();
}

void BackgroundGetWindow::OnCreate() {
    m_image = &node().Child<Image>("picture");
    Bind("ok", &BackgroundGetWindow::EXitClick);
    Bind("close", &BackgroundGetWindow::EXitClick);
}

}  // namespace game
