/*
 * Mixes a real clip and compares the output with the same clip decoded directly, frame by frame.
 * Each call to mix moves the voices on, so successive checks in a test hear successive stretches
 * of sound.
 */
#include "engine/audio/Mixer.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"
#include "engine/resources/Resources.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

class MixerTest : public testing::Test {
protected:
    MixerTest() {
        OggStream stream(clip.Bytes());
        // With equal rates, output frame i at normal pitch is sample i, on which the comparisons
        // below rely.
        EXPECT_EQ(stream.SampleRate(), Mixer::kSampleRate);
        std::array<Vec2, 500> part;
        while (const std::size_t count = stream.Read(part)) samples.insert(samples.end(), &part[0], &part[0] + count);
    }

    /// Mixes `count` frames, and says how far the worst is from `expected(index)`.
    float WorstError(std::size_t count, const std::function<Vec2(std::size_t)>& expected) {
        // Filled with 9 beforehand, so frames that the mixer fails to write count as a large
        // error.
        std::vector<Vec2> frames(count, Vec2(9));
        mixer.Mix(frames);
        float worst = 0;
        for (std::size_t i = 0; i < count; ++i) worst = std::max(worst, glm::distance(frames[i], expected(i)));
        return worst;
    }

    // The distance from silence, so it is the length of the loudest frame with both channels taken
    // together.
    float Peak(std::size_t count) {
        return WorstError(count, [](std::size_t) { return Vec2(0); });
    }

    Resources resources{test::SourceFolder() / "Assets"};
    AudioClip clip{resources, "clips/coin"};
    std::vector<Vec2> samples;
    Mixer mixer;
};

TEST_F(MixerTest, LoopsWithoutAGap) {
    EXPECT_FLOAT_EQ(clip.Length(), static_cast<float>(samples.size()) / Mixer::kSampleRate);
    mixer.Play(clip, {.volume = 0.5f, .loop = true}, 0);
    // Three rounds in one call take in two seams, where a gap or a repeated sample would show.
    EXPECT_LT(WorstError(3 * samples.size(), [&](std::size_t i) { return samples[i % samples.size()] * 0.5f; }), 1e-5f);
}

TEST_F(MixerTest, StartsMidwayPlaysAtItsPitchAndEnds) {
    // The same sixteenth of a second that Play gets as its start, counted in samples.
    const std::size_t start = Mixer::kSampleRate / 16;
    mixer.Play(clip, {.volume = 0.5f, .pitch = 2}, 1.f / 16);
    // At double pitch every second sample is heard, so the rest lasts half as long. The last two
    // frames are left out of the comparison; Peak(4) then passes over them before silence is
    // expected.
    const std::size_t length = (samples.size() - start) / 2 - 2;
    EXPECT_LT(WorstError(length, [&](std::size_t i) { return samples[start + 2 * i] * 0.5f; }), 1e-5f);
    Peak(4);
    EXPECT_EQ(Peak(1000), 0);
}

TEST_F(MixerTest, ItsOwnVolumeSilencesEveryVoiceUntilItIsRaisedAgain) {
    mixer.Play(clip, {.loop = true}, 0);
    mixer.SetVolume(0);
    // The change of volume has 300 frames to take effect before silence is demanded.
    Peak(300);
    EXPECT_EQ(Peak(samples.size()), 0);
    mixer.SetVolume(1);
    EXPECT_GT(Peak(samples.size()), 0.1f);
}

TEST_F(MixerTest, PausesResumesAndStops) {
    const VoiceId voice = mixer.Play(clip, {}, 0);
    mixer.Change(voice, {.paused = true});
    Peak(300);
    EXPECT_EQ(Peak(2 * samples.size()), 0);
    // Change replaces all settings at once, so empty ones resume the voice at its defaults.
    mixer.Change(voice, {});
    EXPECT_GT(Peak(1000), 0.01f);
    mixer.Stop(voice);
    Peak(300);
    // A stopped voice cannot be brought back: its number no longer has any effect.
    mixer.Change(voice, {});
    EXPECT_EQ(Peak(1000), 0);
}

TEST_F(MixerTest, ManyVoicesStayInRange) {
    for (int i = 0; i < 30; ++i) mixer.Play(clip, {}, 0);
    // Thirty equal voices would add up far beyond the range. Each channel is held to 1, so the
    // loudest frame has a length of about 1.41.
    EXPECT_NEAR(Peak(samples.size()), glm::length(Vec2(1)), 0.01f);
}

TEST_F(MixerTest, ADamagedClipIsSilenceEvenInALoop) {
    const test::TempFolder folder;
    // The first 100 bytes are too few to give any sound, so the length is 0. Looping such a clip
    // from a start of one second must still end, and give silence.
    folder.Write("Audio/torn.ogg", clip.Bytes()->substr(0, 100));
    const Resources damaged(folder.Path());
    const AudioClip torn(damaged, "torn");
    EXPECT_EQ(torn.Length(), 0);
    mixer.Play(torn, {.loop = true}, 1);
    EXPECT_EQ(Peak(1000), 0);
}

}  // namespace
}  // namespace engine
