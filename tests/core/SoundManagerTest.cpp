/*
 * Runs the sound manager in a bare engine and checks which clips sound, and how loudly, after
 * given numbers of frames. Volumes gathers the levels of the sources now playing a clip, while
 * single sources are looked up by the names of their nodes. Frames matter throughout, because
 * repeated starts, fades and delayed music all depend on them.
 */
#include "core/sound/SoundManager.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Environment.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

class SoundManagerTest : public testing::Test {
protected:
    SoundManagerTest() { Step(); }

    void Step(std::int64_t frames = 1) {
        for (std::int64_t i = 0; i < frames; ++i) engine.Step();
    }

    /// Of the sources that are playing the clip.
    std::vector<float> Volumes(std::string_view clip) const {
        // The volumes come in the order of the sources in the node tree, and the tests below rely
        // on that order.
        std::vector<float> volumes;
        for (const AudioSource* source : sound.node().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()->Name() == clip) volumes.push_back(source->Volume());
        }
        return volumes;
    }

    // The order of these members matters: the engine is built from the three above it, and the
    // sound manager is fetched once the engine exists.
    Resources resources{Resources::Locate()};
    Preferences preferences;
    ScriptedEnvironment environment;
    Engine engine{{resources, preferences, environment}};
    SoundManager& sound = *SoundManager::Instance();
};

TEST_F(SoundManagerTest, AClipStartsOnceAFrameAndSoftensItsEarlierStarts) {
    for (int frame = 0; frame < 3; ++frame, Step()) {
        sound.PlayEffect("coin");
        sound.PlayEffect("coin");
    }
    // The second call in a frame starts nothing, so six calls give three sources. Each new start
    // multiplies the earlier ones by 0.7: the first falls to 0.7 and then to 0.49, the second to
    // 0.7.
    EXPECT_THAT(Volumes("coin"), ElementsAre(FloatEq(0.49f), FloatEq(0.7f), 1));
}

TEST_F(SoundManagerTest, AFullPoolDropsEffectsButGrowsForALoop) {
    // The step between the calls is needed, since a clip starts once a frame. The clips are long
    // enough to keep the whole pool busy.
    for (int i = 0; i < 30; ++i, Step()) sound.PlayEffect("play_bgm1");
    sound.PlayEffect("coin");
    sound.PlayEffect("popup", true);
    EXPECT_THAT(Volumes("coin"), IsEmpty());
    // The loop gets an extra source of its own, whereas the one-shot effect before it was dropped.
    EXPECT_TRUE(sound.node().Child<AudioSource>("MaxSoundOver").IsPlaying());
}

TEST_F(SoundManagerTest, AnEffectWithAFadeTimeKeepsItsVolumeUntilThenAndIsSilentAtItsEnd) {
    sound.PlayEffect("butterfly_ready", false, 0.3f);
    const AudioSource& source = sound.node().Child<AudioSource>("AuidoSource0");
    const float length = source.Clip()->Length();
    // Leaves enough room between the start of the fade at 0.3 seconds and the end of the clip to
    // sample the middle.
    ASSERT_GT(length, 0.6f);
    Step(Time::FramesFor(0.25f));
    EXPECT_EQ(source.Volume(), 1);
    // Moves on to the midpoint of the fade. For a clip of 0.9 seconds that is 0.6, so 0.35 more
    // after the first 0.25, and the last step covers the remaining 0.3.
    Step(Time::FramesFor((0.3f + length) / 2 - 0.25f));
    EXPECT_GT(source.Volume(), 0);
    EXPECT_LT(source.Volume(), 0.9f);
    Step(Time::FramesFor(length - (0.3f + length) / 2) + 1);
    EXPECT_EQ(source.Volume(), 0);
}

TEST_F(SoundManagerTest, TheSwitchesSilenceOnlyWhatTheyAreFor) {
    sound.isEffect = false;
    sound.PlayEffect("coin");
    // With false as its last argument the music starts at full volume at once, without a fade.
    sound.PlayBGM("intro_bgm", true, false);
    EXPECT_THAT(Volumes("coin"), IsEmpty());
    EXPECT_THAT(Volumes("intro_bgm"), ElementsAre(1));

    sound.isEffect = true;
    sound.StopBGM();
    sound.isBGM = false;
    sound.PlayBGM("play_bgm1", true, false);
    sound.PlayEffect("coin");
    EXPECT_THAT(Volumes("play_bgm1"), IsEmpty());
    EXPECT_THAT(Volumes("coin"), ElementsAre(1));
}

TEST_F(SoundManagerTest, MusicCrossFadesToTheLastRequestOnly) {
    sound.PlayBGM("intro_bgm", true, false);
    sound.PlayBGM("play_bgm1");
    Step(5);
    // Replaces the request for play_bgm1 while intro_bgm is still fading out, so play_bgm1 must
    // not be heard afterwards.
    sound.PlayBGM("play_bgm2");
    Step(29);
    EXPECT_THAT(Volumes("intro_bgm"), ElementsAre(testing::Lt(0.1f)));
    Step(33);
    EXPECT_THAT(Volumes("intro_bgm"), IsEmpty());
    EXPECT_THAT(Volumes("play_bgm1"), IsEmpty());
    EXPECT_THAT(Volumes("play_bgm2"), ElementsAre(1));
}

TEST_F(SoundManagerTest, MusicStoppedBeforeItsFadeInNeverStarts) {
    sound.PlayBGM("intro_bgm", true, false);
    sound.PlayBGM("play_bgm1");
    Step(10);
    sound.StopBGM();
    // Far longer than the fade, so a start that was still pending would have shown itself.
    Step(90);
    EXPECT_THAT(Volumes("intro_bgm"), IsEmpty());
    EXPECT_THAT(Volumes("play_bgm1"), IsEmpty());
}

TEST_F(SoundManagerTest, MusicResumesWhereItWasAfterAChangeOfDevice) {
    sound.PlayBGM("intro_bgm", true, false);
    Step(120);
    auto& music = sound.node().Child<AudioSource>("AuidoSource0");
    // Stands in for the halt that a change of device causes. The 120 frames before it are 2
    // seconds, the position at which the music must go on.
    music.Stop();
    Audio::Current().deviceChanged.Raise();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Position(), 2, 0.05);
}

}  // namespace
}  // namespace game
