#pragma once

#include "core/pool/BaseRestore.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// As flags.
enum class EffectOptions {
    None = 0,
    Play_WorldModule = 1,  ///< Sparks fly at the far end from the start.
    Follow_Object = 2,     ///< The bolt and its sparks keep to their objects as these move.
};

/// A flickering lightning bolt between two objects. When its time has run out it vanishes and calls back, so that time
/// is the delay between a strike and what it does.
///
/// Its sprite is a grid of bolts. Template keys: `LineRow`, `LineCol`, `StartFrame`, `Vibration`, `Duration`.
class RainbowConvertEffect final : public BaseRestore {
public:
    int LineRow = 1;
    int LineCol = 1;
    int StartFrame = -1;     ///< The first cell of the grid to show; below 0, any cell each time.
    float Vibration = 0;     ///< The part of the range by which the middle sweeps on; 0 makes it jump at random.
    float Duration = 0.05f;  ///< Between two shapes.

    /// The bolt's middle strays sideways by up to `range`.
    void SetInfo(Node& start, Node& end, float time, float range, EffectOptions options, Action onComplete);
    void ReStore() { Restore(); }

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnWorkCancelled() override { CompleteAction = nullptr; }

private:
    bool Has(EffectOptions option) const { return (static_cast<int>(PlayOptions) & static_cast<int>(option)) != 0; }
    void PlaySparks();
    void GenerateLine();
    float NextOffset();
    void ShowNextFrame();

    Handle<Node> Start, End;
    Vec3 StartPosition{0}, EndPosition{0};
    float RunTime = 0;
    Action CompleteAction;
    EffectOptions PlayOptions = EffectOptions::None;

    LineRenderer* m_line = nullptr;
    ParticleSystem* WorldModule = nullptr;  ///< The sparks; may be absent.
    int Frame = 0;
    float LineRange = 0.5f;
    float LineRangePos = 0;
    float LineRangeLen = 0;
    float timer = 0;
};

}  // namespace game
