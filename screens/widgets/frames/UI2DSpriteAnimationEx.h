#pragma once

#include "screens/widgets/frames/UI2DSpriteAnimation.h"

namespace game {

/// A flip book that calls back at the end of a run, and can clear its picture.
class UI2DSpriteAnimationEx final : public UI2DSpriteAnimation {
public:
    using AniCallback = Action;
    using UI2DSpriteAnimation::Play;

    /// An empty callback keeps the one given before.
    void Play(AniCallback Callback);
    /// Stops, forgets the callback and shows nothing.
    void Stop();
    void ResetSprite() { Show(nullptr); }

protected:
    void OnRunEnd() override { CallOnce(mCallback); }

private:
    AniCallback mCallback;
};

}  // namespace game
