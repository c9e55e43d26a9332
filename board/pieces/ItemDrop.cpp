#include "board/pieces/ItemDrop.h"

#include <numbers>

#include "board/Board.h"
#include "board/ItemManager.h"
#include "core/sound/SoundManager.h"

namespace game {
namespace {

constexpr float kNoDistance = 0.00001f;
constexpr float kCloseEnough = 0.01f;

/// Only the way along the flow counts, so a piece cannot overshoot its cell and fall for ever.
bool Arrive(Vec3 position, Vec3 des, DROP_DIR side) {
    switch (side) {
        case DROP_DIR::U: return position.y <= des.y;
        case DROP_DIR::D: return position.y >= des.y;
        case DROP_DIR::L: return position.x >= des.x;
        case DROP_DIR::R: return position.x <= des.x;
        default: return false;
    }
}

}  // namespace

void ItemDrop::Init() {
    const ItemManager& tuning = *ItemManager::Instance();
    *this = {};
    C_Speed = tuning.CreateStartSpeed;
    E_Speed = tuning.ExistStartSpeed;
}

Routine ItemDrop::Co_ItemDrop(Item* item, Vec3 des, bool create, bool side, Board* bd, Action onComplete,
                              DROP_DIR drop_Dir) {
    if (create) CreateDrop = true;
    item->Stretch(drop_Dir);

    // Measured on the game field, so that the piece still lands on its cell when the field shakes meanwhile.
    Vec3& position = item->node().position;
    const Vec3 target = item->node().Parent()->WorldPlacement().Inverse() * des;
    const float distance = glm::distance(position, target);
    const Vec3 direction = distance > kNoDistance ? (target - position) / distance : Vec3(0);
    while (true) {
        position += direction * Accelerate(side) * Time::kStep;
        if (distance <= kNoDistance || Arrive(position, target, drop_Dir)) break;
        if (!bd && glm::distance(position, target) <= kCloseEnough) break;
        co_await NextFrame();
    }

    position = target;
    Land(*item, bd, drop_Dir);
    CallOnce(onComplete);
}

/// Returns this frame's speed.
float ItemDrop::Accelerate(bool side) {
    const ItemManager& tuning = *ItemManager::Instance();
    float& speed = CreateDrop ? C_Speed : E_Speed;
    const float gain = CreateDrop ? tuning.CreateAccel : tuning.ExistAccel;
    if (tuning.AccelSpeed || FirstBoardDrop) {
        Accel += side ? gain * std::numbers::sqrt2_v<float> : gain;
        speed += Accel;
    } else {
        speed += gain;
    }
    return speed = std::min(speed, tuning.MaxSpeed);
}

void ItemDrop::Land(Item& item, const Board* bd, DROP_DIR drop_Dir) {
    if (!bd) {
        Init();
    } else if (bd->CheckLastDrop()) {
        SoundManager::Instance()->PlayEffect("drop");
        item.ListDropAnim(drop_Dir);
        Init();
    } else {
        item.Relax();
        FirstBoardDrop = false;
        // A new piece that has caught up with the old ones starts slowly, as they do.
        if (CreateDrop && bd->GravityReferenceItemExist()) Init();
    }
}

}  // namespace game
