#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/Mixer.h"

namespace engine {

/// Plays through the system's default output. While there is none it is silent, and a `Reset` looks for one again.
/// The first time that it finds none (or only SDL's dummy driver, which hears nothing) it says so in the log, once.
class SdlAudioDevice final : public Mixer {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;

    VoiceId Play(const AudioClip& clip, VoiceSettings settings, float fromSeconds) override;
    void Change(VoiceId voice, VoiceSettings settings) override;
    void Stop(VoiceId voice) override;
    void Reset(int bufferSamples) override;

    /// Holds every voice where it is, as while the game is in the background.
    void Suspend(bool suspended);

private:
    void Close();
    void KeepUpWithoutOutput();
    void TellIfSilent(const std::string& why);

    bool m_hasDriver = false;
    bool m_toldSilent = false;
    std::uint32_t m_output = 0;
    bool m_suspended = false;
};

}  // namespace engine
