/*
 * Stores a callback before playing for the end of the run to use; with no frames the new callback
 * is dropped.
 */
#include "screens/widgets/frames/UI2DSpriteAnimationEx.h"

namespace game {

REGISTER_COMPONENT(UI2DSpriteAnimationEx);

void UI2DSpriteAnimationEx::Play(AniCallback Callback) {
    if (frames.empty()) return;
    if (Callback) mCallback = std::move(Callback);
    Play();
}

void UI2DSpriteAnimationEx::Stop() {
    SetEnabled(false);
    mCallback = nullptr;
    ResetSprite();
}

}  // namespace game
