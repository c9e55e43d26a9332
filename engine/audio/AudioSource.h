#pragma once

#include <cstdint>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, and stops when it is disabled or deactivated. Whether it is playing, and where, follows
/// from game time and the clip's length alone, so a game is the same with any audio device or none.
class AudioSource final : public Component {
public:
    const AudioClip* Clip() const { return m_clip; }
    /// Stops what is playing. Null is no clip.
    void SetClip(const AudioClip* clip);

    float Volume() const { return m_settings.volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_settings.pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return m_settings.loop; }
    void SetLoop(bool loop);

    /// In seconds of the clip.
    float Position() const;
    /// Moves what is playing, or else says where the next `Play` starts.
    void SetPosition(float seconds);

    /// Starts the clip, from the beginning if it is playing already, or goes on after `Pause`. Does nothing without a
    /// clip, or when the source is not live.
    void Play();
    void Pause();
    /// Also rewinds.
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    /// Not wrapped around in a loop.
    double Reached() const;
    void Settle();
    void StartVoice();
    void UpdateVoice();
    void StopVoice();

    const AudioClip* m_clip = nullptr;
    VoiceSettings m_settings;
    VoiceId m_voice = 0;
    bool m_started = false;
    float m_position = 0;  ///< As of `m_frame`.
    std::int64_t m_frame = 0;
};

}  // namespace engine
