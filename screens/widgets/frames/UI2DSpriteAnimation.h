#pragma once

#include <vector>

#include "core/Prelude.h"

namespace engine {
class SpriteGraphic;
}

namespace game {

/// A flip book on the node's sprite renderer or image. It plays exactly while it is enabled.
///
/// Template keys: `frames`, `framerate`, `ignoreTimeScale`, `loop`.
class UI2DSpriteAnimation : public Component {
public:
    int frameIndex = 0;
    int framerate = 20;  ///< A negative rate plays backwards, and 0 holds the frame.
    /// Paces the frames by the clock that runs on whatever the game does, rather than by the game's own clock. Both
    /// are the engine's frame count, since nothing ever slows or stops the game's clock.
    bool ignoreTimeScale = true;
    bool loop = true;
    std::vector<const Sprite*> frames;

    bool isPlaying() const { return IsEnabled(); }
    int framesPerSecond() const { return framerate; }
    void SetFramesPerSecond(int rate) { framerate = rate; }

    /// Goes on from the present frame, or starts over after a finished run.
    virtual void Play();
    virtual void Pause() { SetEnabled(false); }
    virtual void ResetToBeginning();

    static int RepeatIndex(int val, int max);

protected:
    void Configure(const Props& props) override;
    void OnFirstFrame() override { Play(); }
    void Update() override;

    virtual void UpdateSprite();
    /// A run that does not loop has passed its last frame.
    virtual void OnRunEnd() {}
    /// Disables the animation, and answers false, when the node has nothing to show a sprite on.
    bool Show(const Sprite* sprite);
    const Sprite* CurrentFrame() const;

private:
    int FirstIndex() const;
    int NextIndex() const { return frameIndex + (framerate > 0 ? 1 : -1); }
    bool IsAtEnd() const;
    /// The clock that paces the frames, in frames.
    std::int64_t Now() const;

    SpriteGraphic* m_graphic = nullptr;
    std::int64_t mUpdate = 0;  ///< The engine frame in which the next picture is due.
};

}  // namespace game
