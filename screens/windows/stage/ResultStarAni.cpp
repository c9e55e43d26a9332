/*
 * Ties the animation events of a star to the result window above it in the tree. The event names
 * must match those in the clip letter for letter, odd spellings included.
 */
#include "screens/windows/stage/ResultStarAni.h"

#include "engine/animation/Animator.h"
#include "screens/windows/stage/GameResultWindow.h"

namespace game {

REGISTER_COMPONENT(ResultStarAni);

void ResultStarAni::OnCreate() {
    GameResultWindow* window = node().GetInParents<GameResultWindow>();
    Animator& animator = node().Require<Animator>();
    animator.On("starEffect", window, [window] { window->starEffect(); });
    animator.On("GoldPlusAni", window, [window] { window->RewardGoldSetting(); });
    animator.On("NextSartAni", window, [window] { window->ResultStarNext(); });
}

}  // namespace game
