/*
 * Steps through the frames by the engine's frame count. `Play` enables the component and shows a
 * picture, which sets when the next is due; `Update` waits for that moment, then advances, wraps
 * round or ends the run.
 */
#include "screens/widgets/frames/UI2DSpriteAnimation.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(UI2DSpriteAnimation);

void UI2DSpriteAnimation::Play() {
    if (frames.empty()) return;
    // A finished run rests on its last frame, so it must rewind here; a run paused earlier goes on
    // from where it stood.
    if (!IsEnabled() && IsAtEnd()) frameIndex = FirstIndex();
    SetEnabled(true);
    UpdateSprite();
}

void UI2DSpriteAnimation::ResetToBeginning() {
    if (frames.empty()) return;
    frameIndex = FirstIndex();
    UpdateSprite();
}

int UI2DSpriteAnimation::RepeatIndex(int val, int max) {
    // The added `max` brings a negative remainder back into range: for -1 and 5, -1 becomes 4,
    // which lets a backward loop wrap to the last frame.
    return max < 1 ? 0 : (val % max + max) % max;
}

void UI2DSpriteAnimation::Configure(const Props& props) {
    props.Read("frames", frames);
    props.Read("framerate", framerate);
    props.Read("ignoreTimeScale", ignoreTimeScale);
    props.Read("loop", loop);
}

void UI2DSpriteAnimation::Update() {
    if (frames.empty()) {
        SetEnabled(false);
        return;
    }
    if (framerate == 0 || Now() < mUpdate) return;
    // Tested only once the present picture's time is up, so the last frame gets its full share
    // too.
    if (IsAtEnd()) {
        // Disabled before the hook runs, so that a hook which calls `Play` leaves the animation
        // enabled.
        SetEnabled(false);
        OnRunEnd();
        return;
    }
    frameIndex = RepeatIndex(NextIndex(), static_cast<int>(frames.size()));
    UpdateSprite();
}

void UI2DSpriteAnimation::UpdateSprite() {
    if (!Show(CurrentFrame()) || framerate == 0) return;
    // A rate of 20, or -20, gives each picture 0.05 seconds, converted to engine frames; the zero
    // rate has already returned above.
    mUpdate = Now() + Time::FramesFor(std::abs(1.f / static_cast<float>(framerate)));
}

bool UI2DSpriteAnimation::Show(const Sprite* sprite) {
    if (!m_graphic) m_graphic = node().Get<SpriteRenderer>();
    if (!m_graphic) m_graphic = node().Get<Image>();
    if (!m_graphic) {
        SetEnabled(false);
        return false;
    }
    m_graphic->sprite = sprite;
    return true;
}

const Sprite* UI2DSpriteAnimation::CurrentFrame() const {
    return frameIndex >= 0 && frameIndex < std::ssize(frames) ? frames[frameIndex] : nullptr;
}

// The unscaled clock and the game's clock never part, so either choice of `ignoreTimeScale` reads the frame count.
std::int64_t UI2DSpriteAnimation::Now() const {
    return Time::Frame();
}

int UI2DSpriteAnimation::FirstIndex() const {
    return framerate < 0 ? static_cast<int>(frames.size()) - 1 : 0;
}

bool UI2DSpriteAnimation::IsAtEnd() const {
    return !loop && (NextIndex() < 0 || NextIndex() >= std::ssize(frames));
}

}  // namespace game
