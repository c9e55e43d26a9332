#pragma once

#include <cstdint>

namespace engine {

class AudioClip;

/// Names one playing of a clip. 0 names none.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;  ///< Speed: 2 is an octave higher and half as long.
    bool loop = false;
    bool paused = false;
};

/// Something that makes clips heard. It only takes orders: the game never asks it what is playing, and so runs the same
/// with any device or none. Orders to a voice that has ended are ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual VoiceId Play(const AudioClip& clip, VoiceSettings settings, float fromSeconds) = 0;
    virtual void Change(VoiceId voice, VoiceSettings settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Scales all voices.
    virtual void SetVolume(float volume) = 0;

    /// Opens the output afresh, as after a change of loudspeakers, with a buffer of this many samples. Voices go on.
    virtual void Reset(int bufferSamples) = 0;
};

}  // namespace engine
