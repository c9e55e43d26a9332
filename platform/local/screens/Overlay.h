#pragma once

#include <string_view>
#include <vector>

#include "engine/base/ClassWide.h"
#include "engine/scene/Node.h"

namespace platform {

class Sheet;

/// The canvas over the game on which the local services show what a phone would: banners, above them sheets, and
/// above those toasts. While a sheet is open the back key goes to it and not to the game.
class Overlay final : public engine::Component, public engine::SingleInstance<Overlay> {
public:
    // Each takes the name of a template in Templates/Platform.
    engine::Node& AddBanner(std::string_view name);
    Sheet& OpenSheet(std::string_view name);

    void ShowToast(std::string_view title, std::string_view body);
    void ClearToasts();

    /// From the lowest to the topmost.
    std::vector<Sheet*> OpenSheets() const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    engine::Node* m_banners = nullptr;
    engine::Node* m_sheets = nullptr;
    engine::Node* m_toasts = nullptr;
};

}  // namespace platform
