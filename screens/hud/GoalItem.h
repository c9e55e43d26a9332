#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "core/stage/Stage.h"

namespace game {

/// One goal on the heads-up display: its picture and how many are still wanted, or a tick once it is met.
class GoalItem final : public Component {
public:
    /// Empty for a kind without a picture.
    static std::string_view GetMissionSpriteName(MissionKind kind);

    /// `bScale` makes the picture gleam, to draw a newcomer's eye.
    void SetInfo(const MissionInfo& info, bool bScale);
    void SetSprite(MissionKind kind);
    /// `eff` throws sparks.
    void SetLabel(int num, bool eff);

    /// Where flying icons land.
    Vec3 LandingPoint() const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    Image* m_sprite = nullptr;
    Image* m_mask = nullptr;
    Text* m_count = nullptr;
    Image* m_check = nullptr;
    ParticleSystem* m_hitEffect = nullptr;
    MissionInfo m_info;
};

}  // namespace game
