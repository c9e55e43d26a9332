#pragma once

#include "board/panels/blockers/LayeredPanel.h"

namespace game {

class KeyItem;

/// A cage that no hit reaches. Each key that bursts anywhere on the board flies to it and opens one of its locks.
class BottleCagePanel final : public LayeredPanel {
public:
    BottleCagePanel();

    void Brust(Board* /*arroundRoot*/, HitCallback /*complete*/) override {}
    void BottleBrust(KeyItem* key);

private:
    Routine Co_BottleBrust(ColorType color, Board* keyCell);
    void Open();
};

}  // namespace game
