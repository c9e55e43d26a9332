/*
 * Checks that a source plays by game time alone, so that it behaves alike with and without an
 * audio device. Each test runs twice, and the fake device records which voices the engine holds.
 * Durations are counted in engine frames and compared with the clip's length.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/resources/Files.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Environment.h"
#include "engine/time/Time.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

/// Keeps the voices that have been started and not stopped.
struct FakeDevice final : AudioDevice {
    VoiceId Play(const AudioClip&, VoiceSettings settings, float) override {
        // Numbers start at 1. A voice stays in the map until Stop is called, however long its clip
        // is.
        voices[++lastVoice] = settings;
        return lastVoice;
    }
    // `at` throws for a voice that was never started or has been stopped, so a late change fails
    // the test.
    void Change(VoiceId voice, VoiceSettings settings) override { voices.at(voice) = settings; }
    void Stop(VoiceId voice) override { voices.erase(voice); }
    void SetVolume(float) override {}
    void Reset(int) override {}

    std::map<VoiceId, VoiceSettings> voices;
    VoiceId lastVoice = 0;
};

/// The parameter says whether there is a device; the game must not be able to tell.
class AudioSourceTest : public testing::TestWithParam<bool> {
protected:
    AudioSourceTest() {
        folder.Write("Audio/coin.ogg", ReadFile(test::SourceFolder() / "Assets/Audio/clips/coin.ogg"));
        source.SetClip(Audio::Current().Find("coin"));
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }

    /// Steps until the source has finished.
    int FramesLeft() {
        // The limit ends the count for a source that never finishes, such as a loop. A source that
        // is not playing gives 0.
        int frames = 0;
        for (; source.IsPlaying() && frames < 1000; ++frames) engine.Step();
        return frames;
    }

    // Rarely a whole number, which is why the tests allow a difference of about one frame.
    float ClipFrames() const { return source.Clip()->Length() * Time::kFramesPerSecond; }
    void ExpectVoices(std::size_t count) const { EXPECT_EQ(device.voices.size(), GetParam() ? count : 0); }

    test::TempFolder folder;
    Resources resources{folder.Path()};
    Preferences preferences;
    ScriptedEnvironment environment;
    // Must stand before the engine, which receives its address, as the source must stand after the
    // engine whose scene holds it.
    FakeDevice device;
    Engine engine{{resources, preferences, environment, GetParam() ? &device : nullptr}};
    AudioSource& source = engine.SceneRoot().AddChild("source").Add<AudioSource>();
};

TEST_P(AudioSourceTest, PlaysForTheClipsLengthInGameTime) {
    std::vector<std::string> started;
    Audio::Current().clipStarted.Subscribe(&source, [&](const AudioClip& clip) { started.push_back(clip.Name()); });
    // Playing starts after some frames have passed, so the length is measured from Play and not
    // from the engine's start.
    Step(7);
    source.Play();
    EXPECT_NEAR(FramesLeft(), ClipFrames(), 1.01f);

    source.Play();
    // Four frames pass at normal pitch, and the 100 paused ones do not count. What is left runs at
    // double pitch, so it takes (length - 4) / 2 frames.
    Step(4);
    source.SetPitch(2);
    source.Pause();
    Step(100);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(FramesLeft(), (ClipFrames() - 4) / 2, 1.01f);

    source.SetPitch(1);
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying()) << "looping does not revive a clip that has ended";
    source.SetLoop(false);
    // A position set while stopped is where the next Play begins, so ten frames fewer remain.
    source.SetPosition(10 * Time::kStep);
    source.Play();
    EXPECT_NEAR(FramesLeft(), ClipFrames() - 10, 1.01f);
    // Three starts are reported for four calls of Play after which the source plays, because
    // resuming from a pause is not a new start.
    EXPECT_THAT(started, testing::ElementsAre("coin", "coin", "coin"));
}

TEST_P(AudioSourceTest, ALoopLastsUntilItsNodeIsDeactivatedOrDestroyed) {
    source.SetLoop(true);
    source.Play();
    // Playing again must replace the first voice or keep it, never leave two.
    source.Play();
    source.SetVolume(0.25f);
    ExpectVoices(1);
    for (const auto& [voice, settings] : device.voices) EXPECT_EQ(settings.volume, 0.25f);
    Step(100);
    // The position wraps at the clip's end, hence the remainder.
    EXPECT_NEAR(source.Position(), std::fmod(100, ClipFrames()) * Time::kStep, 1e-4);

    source.node().SetActive(false);
    // A source on an inactive node ignores Play.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    ExpectVoices(0);

    source.node().SetActive(true);
    source.Play();
    ExpectVoices(1);
    source.node().Destroy();
    // The voice is checked after a frame has passed, in which the destruction is carried out.
    Step(1);
    ExpectVoices(0);
}

TEST_P(AudioSourceTest, AFinishedClipRingsOutWhenItsSourceIsReused) {
    source.Play();
    FramesLeft();
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    // Neither the end of the clip nor taking it away stops the voice, so the device may sound the
    // last of it. Game time and device need not finish in the same instant.
    ExpectVoices(1);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutDevice, AudioSourceTest, testing::Bool());

}  // namespace
}  // namespace engine
