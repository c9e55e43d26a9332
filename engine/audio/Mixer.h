#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Math.h"

namespace engine {

/// An audio device but for the loudspeaker: it decodes, resamples and sums its voices whenever `Mix` asks, on whichever
/// thread that is. Orders wait in a queue until then, so the game never waits for decoding.
class Mixer : public AudioDevice {
public:
    static constexpr int kSampleRate = 44100;

    Mixer();
    ~Mixer() override;

    VoiceId Play(const AudioClip& clip, VoiceSettings settings, float fromSeconds) override;
    void Change(VoiceId voice, VoiceSettings settings) override;
    void Stop(VoiceId voice) override;
    void SetVolume(float volume) override { m_wantedVolume = volume; }
    void Reset(int) override {}

    /// Overwrites `frames` with the next left and right samples, each within -1 to 1.
    void Mix(std::span<Vec2> frames);

private:
    class Voice;

    struct Order {
        enum class Kind { Play, Change, Stop } kind;
        VoiceId voice;
        VoiceSettings settings;
        std::shared_ptr<const std::string> bytes;
        float fromSeconds = 0;
    };

    void Post(Order order);
    void CarryOut(const Order& order);

    VoiceId m_lastVoice = 0;

    std::mutex m_mutex;
    std::vector<Order> m_posted;  ///< With the next, all that the two threads share.
    std::atomic<float> m_wantedVolume = 1;

    float m_volume = 1;
    std::vector<Order> m_taken;
    std::list<Voice> m_voices;
};

}  // namespace engine
