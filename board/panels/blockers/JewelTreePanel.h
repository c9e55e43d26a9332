#pragma once

#include <array>

#include "board/panels/Panel.h"
#include "core/stage/Stage.h"

namespace game {

class Item;

/// A tree of two by two cells that never goes. Each hit grows a jewel, and the fourth makes it throw the stage's four
/// gifts onto plain pieces. It answers a hit only when all that is over, and refuses others meanwhile.
class JewelTreePanel final : public Panel {
public:
    bool m_RandJewel = true;  ///< The jewels grow in any order.

    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Takes the jewels off.
    void Init();
    void Brust(Board* arroundRoot, HitCallback complete) override;

protected:
    void OnCreate() override;

private:
    static constexpr int kJewels = Stage::kJewelCount;
    using Gifts = std::vector<Handle<Item>>;

    Routine Co_Brust(HitCallback complete);
    void GrowJewel();
    Gifts TurnJewelsIntoGifts();
    Routine Co_Throw(Gifts gifts);

    int JewelCnt = 0;
    bool IsProcess = false;
    std::array<SpriteRenderer*, kJewels> m_ListJewel{};
};

}  // namespace game
