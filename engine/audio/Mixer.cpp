/*
 * Mixes playing clips into blocks of stereo frames, with orders arriving through a queue. `Play`,
 * `Change` and `Stop` post orders; `Mix` takes the whole queue under the lock, then carries it out
 * and works on the voices without the lock. A voice decodes its stream in chunks, resamples by
 * blending neighbouring frames, and fades its gain. `Mix` limits their sum and applies the overall
 * volume.
 */
#include "engine/audio/Mixer.h"

#include <array>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggStream.h"

namespace engine {
namespace {

/// The most that a voice's gain moves per sample: a sudden step would click.
constexpr float kGainSlew = 1.f / 256;

// Bounds how many clip frames one output frame can use up in `AddTo`.
constexpr float kHighestPitch = 8;

/// Sums louder than this are bent towards 1 instead of being cut off there.
constexpr float kKnee = 0.9f;

float Limit(float sample) {
    const float excess = std::abs(sample) - kKnee;
    // A sample of 1 is 0.1 over the knee: 0.9 + 0.1 * tanh(1) is about 0.976.
    return excess <= 0 ? sample : std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

/// One clip being played, decoded just ahead of the listener.
class Mixer::Voice {
public:
    explicit Voice(const Order& order)
        : m_id(order.voice), m_settings(order.settings), m_stream(order.bytes), m_gain(WantedGain()) {
        if (order.fromSeconds > 0) m_stream.Seek(order.fromSeconds);
        m_from = NextFrame();
        m_to = NextFrame();
    }

    VoiceId Id() const { return m_id; }
    void Change(VoiceSettings settings) { m_settings = settings; }
    void Stop() { m_stopped = true; }
    bool IsOver() const { return m_ended || (m_stopped && m_gain == 0); }

    void AddTo(std::span<Vec2> frames) {
        const float wanted = WantedGain();
        // Clip frames per output frame: a clip at half the output's rate steps by 0.5 at pitch 1.
        const float step =
            std::clamp(m_settings.pitch, 0.f, kHighestPitch) * static_cast<float>(m_stream.SampleRate()) / kSampleRate;
        for (Vec2& frame : frames) {
            // A paused voice moves on until its fade is done, then keeps its place.
            if (IsOver() || (m_settings.paused && m_gain == 0)) return;
            // From gain 1, a stopped voice takes 256 samples to reach exactly 0, which `IsOver`
            // tests for.
            m_gain = std::clamp(wanted, m_gain - kGainSlew, m_gain + kGainSlew);
            frame += Lerp(m_from, m_to, m_between) * m_gain;
            for (m_between += step; m_between >= 1; --m_between) m_from = std::exchange(m_to, NextFrame());
        }
    }

private:
    float WantedGain() const { return m_stopped || m_settings.paused ? 0 : Clamp01(m_settings.volume); }

    Vec2 NextFrame() {
        if (m_next == m_decodedCount && !m_ended) Decode();
        return m_ended ? Vec2(0) : m_decoded[m_next++];
    }

    void Decode() {
        m_next = 0;
        m_decodedCount = m_stream.Read(m_decoded);
        // The loop setting is looked at when the stream runs out, so a change counts up to then. A
        // stream that is empty even after the rewind ends the voice.
        if (m_decodedCount == 0 && m_settings.loop) {
            m_stream.Seek(0);
            m_decodedCount = m_stream.Read(m_decoded);
        }
        m_ended = m_decodedCount == 0;
    }

    VoiceId m_id;
    VoiceSettings m_settings;
    OggStream m_stream;
    bool m_stopped = false;
    bool m_ended = false;
    // Declared after the settings and `m_stopped`, which `WantedGain` reads while this is
    // initialised.
    float m_gain;
    std::array<Vec2, 1024> m_decoded{};
    std::size_t m_decodedCount = 0;
    std::size_t m_next = 0;
    Vec2 m_from{0}, m_to{0};  ///< The clip's two samples around the present moment.
    float m_between = 0;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

VoiceId Mixer::Play(const AudioClip& clip, VoiceSettings settings, float fromSeconds) {
    // The bytes are fetched by the caller before `Post` takes the lock, so reading a file does not
    // hold up `Mix`.
    Post({Order::Kind::Play, ++m_lastVoice, settings, clip.Bytes(), fromSeconds});
    return m_lastVoice;
}

void Mixer::Change(VoiceId voice, VoiceSettings settings) {
    Post({Order::Kind::Change, voice, settings});
}

void Mixer::Stop(VoiceId voice) {
    Post({Order::Kind::Stop, voice});
}

void Mixer::Mix(std::span<Vec2> frames) {
    {
        const std::scoped_lock lock(m_mutex);
        // Swapping keeps the lock short: carrying out a `Play` already decodes sound.
        std::swap(m_posted, m_taken);
    }
    for (const Order& order : m_taken) CarryOut(order);
    m_taken.clear();

    std::ranges::fill(frames, Vec2(0));
    for (Voice& voice : m_voices) voice.AddTo(frames);
    m_voices.remove_if([](const Voice& voice) { return voice.IsOver(); });
    const float wanted = m_wantedVolume;
    for (Vec2& frame : frames) {
        m_volume = std::clamp(wanted, m_volume - kGainSlew, m_volume + kGainSlew);
        // Limited before the volume is applied, so a lower volume does not alter how peaks are
        // bent.
        frame = Vec2(Limit(frame.x), Limit(frame.y)) * m_volume;
    }
}

void Mixer::Post(Order order) {
    const std::scoped_lock lock(m_mutex);
    m_posted.push_back(std::move(order));
}

void Mixer::CarryOut(const Order& order) {
    if (order.kind == Order::Kind::Play) {
        m_voices.emplace_back(order);
        return;
    }
    const auto voice = std::ranges::find(m_voices, order.voice, &Voice::Id);
    // The voice may have ended since the order was posted.
    if (voice == m_voices.end()) return;
    if (order.kind == Order::Kind::Change) {
        voice->Change(order.settings);
    } else {
        voice->Stop();
    }
}

}  // namespace engine
