#include "engine/backend/SdlAudioDevice.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// A game without a way to be heard still runs; the player is told once why it is silent, however often the output is
// looked for again (a plugged or pulled loudspeaker resets it).
TEST(SdlAudioDevice, WithoutAnOutputSaysSoOnceAndPlaysOnSilently) {
    const Resources resources(test::SourceFolder() / "Assets");
    const AudioClip clip(resources, "clips/coin");
    for (const char* driver : {"dummy", "no_such_driver"}) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        test::CapturedLog log;
        SdlAudioDevice device;
        device.Reset(512);
        device.Reset(1024);
        device.Play(clip, {}, 0);
        device.Play(clip, {.loop = true}, 0);
        const std::string said = log.Take();
        EXPECT_THAT(said, HasSubstr("no audio device, so there is no sound")) << driver;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
}

}  // namespace
}  // namespace engine
