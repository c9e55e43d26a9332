#pragma once

#include "board/panels/ground/MaskingPanel.h"

namespace game {

/// A dispenser that feeds the next cell with food, spirals, time bombs or keys, and plain pieces in between.
class CreatorPanel final : public MaskingPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Turns the handle once.
    void AddAction() override;

protected:
    void OnCreate() override;

private:
    Node* sr_handle = nullptr;
};

}  // namespace game
