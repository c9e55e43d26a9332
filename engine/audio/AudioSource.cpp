/*
 * Keeps a clip's playing position by counting game frames, and tells the device, if there is one,
 * what to make heard. The stored position holds for one frame; `Reached` reckons on from it and
 * `Settle` brings it up to now. Pitch, loop and pause enter that reckoning, so settle before
 * changing them, or the change would apply to time already past.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace engine {

void AudioSource::SetClip(const AudioClip* clip) {
    Stop();
    m_clip = clip;
}

void AudioSource::SetVolume(float volume) {
    m_settings.volume = Clamp01(volume);
    UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
    Settle();
    m_settings.pitch = std::max(pitch, 0.f);
    UpdateVoice();
}

void AudioSource::SetLoop(bool loop) {
    // With length 4 and 9 seconds reached, this stores 1, so a loop switched off plays its pass
    // out; an unsettled 9 would count as finished.
    Settle();
    m_settings.loop = loop;
    UpdateVoice();
}

float AudioSource::Position() const {
    if (!m_started || m_settings.paused) return m_position;
    return IsPlaying() ? static_cast<float>(std::fmod(Reached(), m_clip->Length())) : 0;
}

void AudioSource::SetPosition(float seconds) {
    Settle();
    m_position = std::max(seconds, 0.f);
    if (m_started) StartVoice();
}

void AudioSource::Play() {
    if (!m_clip || !IsLive()) return;
    // Restarts the count at this frame, which leaves paused time out.
    Settle();
    if (std::exchange(m_settings.paused, false)) {
        UpdateVoice();
        return;
    }
    // A position set while stopped is kept; a clip already under way goes back to 0.
    if (std::exchange(m_started, true)) m_position = 0;
    StartVoice();
    Audio::Current().clipStarted.Raise(*m_clip);
}

void AudioSource::Pause() {
    Settle();
    m_settings.paused = m_started;
    UpdateVoice();
}

void AudioSource::Stop() {
    // Lets go of an ended clip's voice before `StopVoice` could cut its tail.
    if (m_started) Settle();
    StopVoice();
    m_started = m_settings.paused = false;
    m_position = 0;
}

bool AudioSource::IsPlaying() const {
    if (!m_started || m_settings.paused) return false;
    return m_settings.loop ? m_clip->Length() > 0 : Reached() < m_clip->Length();
}

double AudioSource::Reached() const {
    // From position 3, half a second of frames at pitch 2 gives 4.
    return m_position + static_cast<double>(Time::Frame() - m_frame) * m_settings.pitch / Time::kFramesPerSecond;
}

/// Brings the stored state up to the present frame, so that what it was reckoned from may change.
void AudioSource::Settle() {
    const bool ended = m_started && !m_settings.paused && !IsPlaying();
    m_position = Position();
    m_frame = Time::Frame();
    if (!ended) return;
    m_started = false;
    m_voice = 0;  // The device is a little behind the game; let it play the clip out.
}

void AudioSource::StartVoice() {
    StopVoice();
    // Without a device the id stays 0, and later orders to the voice are skipped.
    if (AudioDevice* device = Engine::Current().audio()) m_voice = device->Play(*m_clip, m_settings, m_position);
}

void AudioSource::UpdateVoice() {
    if (m_voice != 0) Engine::Current().audio()->Change(m_voice, m_settings);
}

void AudioSource::StopVoice() {
    if (m_voice != 0) Engine::Current().audio()->Stop(std::exchange(m_voice, 0));
}

}  // namespace engine
