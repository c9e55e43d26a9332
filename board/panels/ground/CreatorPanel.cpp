#include "board/panels/ground/CreatorPanel.h"

#include <cmath>

#include "board/Board.h"

namespace game {

REGISTER_COMPONENT(CreatorPanel);

namespace {

constexpr float kTurn = -360;
constexpr float kTurnTime = 0.5f;

}  // namespace

void CreatorPanel::OnCreate() {
    MaskingPanel::OnCreate();
    sr_handle = node().FindChild("handle");
}

void CreatorPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    MaskingPanel::Init(board, type, def, val, addInfo);
    board->SetDropRotation(node());
    if (sr_handle) sr_handle->rotation = 0;
}

void CreatorPanel::AddAction() {
    if (!sr_handle) return;
    tween::Kill(*sr_handle);
    // It turns on from where it is; only the whole turns that it has made are forgotten, so that a handle at rest
    // always has one whole turn ahead of it.
    sr_handle->rotation = std::fmod(sr_handle->rotation, 360.f);
    tween::Rotate(*sr_handle, kTurn, kTurnTime).SetEase(Ease::OutQuart);
}

}  // namespace game
