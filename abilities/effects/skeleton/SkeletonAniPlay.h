#pragma once

#include "core/Prelude.h"

namespace game {

/// Plays the starting animation of the body on its node, and puts the body to rest whenever it is hidden. On a node
/// without a body it does nothing.
///
/// Template keys: `loop`, `playType`, `timeScale`.
class SkeletonAniPlay final : public Component {
public:
    enum class PlayType { none, onStart, onEnable };

    bool loop = false;
    PlayType playType = PlayType::none;
    float timeScale = 1;

    void Play();

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SkeletonAnimation* skeletonGraphic = nullptr;
};

}  // namespace game
