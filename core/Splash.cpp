/*
 * Shows the logo on the first frame and loads the game scene 0.9 seconds later. `OnCreate` hands
 * the sprite to the image, so `Configure` must have read it by then.
 */
#include "core/Splash.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(Splash);

void Splash::Configure(const Props& props) {
    props.Read("ci_aos", ci_aos);
    props.Read("ci_ios", ci_ios);
}

void Splash::OnCreate() {
    splashlogo = &node().Child<Image>("logo");
    splashlogo->sprite = ci_aos;
}

void Splash::OnFirstFrame() {
    splashlogo->node().SetActive(true);
    StartRoutine(Co_LoadGame());
}

Routine Splash::Co_LoadGame() {
    constexpr float kLogoTime = 0.9f;
    co_await Seconds(kLogoTime);
    Engine::Current().LoadScene("Threematch");
}

}  // namespace game
