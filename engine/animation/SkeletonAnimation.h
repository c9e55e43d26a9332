#pragma once

#include "engine/animation/ClipPlayer.h"

namespace engine {

/// A character's body: child nodes as bones, posed by clips and dressed by a skin. Its tint is its node's.
///
/// Template keys: `skinned`, from node names to sprite names in which "{}" stands for the skin; `skin`; and `start`,
/// the name of the starting animation, which `playOnEnable` loops whenever the body is shown.
class SkeletonAnimation final : public ClipPlayer {
public:
    std::string startingAnimation;

    void SetSkin(std::string_view skin);
    const std::string& Skin() const { return m_skin; }

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnEnable() override;
    bool AffectsPlay() const override { return false; }

private:
    struct Slot {
        SpriteGraphic* graphic;
        std::string pattern;
    };

    std::vector<Slot> m_slots;
    std::string m_skin;
    bool m_playOnEnable = false;
};

}  // namespace engine
