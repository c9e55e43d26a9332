#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Singleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// A clip and its last start.
struct Sound {
    const AudioClip* m_clip = nullptr;
    AudioSource* m_playAudio = nullptr;
    double m_playStartTime = 0;
};

/// Plays every sound by its clip's name: many effects at once and one piece of music, from a fixed pool of sources.
/// A clip starts at most once a frame, and softens its own earlier starts.
class SoundManager final : public Singleton<SoundManager> {
public:
    bool isBGM = true;
    bool isEffect = true;
    bool isBGMPlaying = false;

    /// A `time` above 0 fades the effect out from then to its end. A `volume` of 0 is the usual one.
    void PlayEffect(std::string_view clip, bool loop = false, float time = 0, float volume = 0, float pitch = 1);
    void StopEffect(std::string_view clipName);

    void PlayBGM(std::string_view clip, bool loop = true, bool useFade = true, float volume = 0);
    void StopBGM(bool useFade = false, float fadetime = 0.5f);

    /// The source that started, if one did.
    AudioSource* SoundPlay(Sound* sound, bool loop, float volume, float pitch);
    void SoundStop(Sound* sound);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void LateUpdate() override;

private:
    static constexpr int m_maxSound = 30;
    static constexpr float m_attenuate = 0.7f;
    static constexpr float m_EffectVolume = 1;
    static constexpr float m_BGMVolume = 1;

    Sound* Find(std::string_view clip, std::string_view operation);
    AudioSource& AddSource(std::string name);
    void Attenuate(const AudioClip* clip, float volume);
    void StartBGM(Sound* track, bool loop, float volume);
    void DropBGM();
    AudioSource* MusicSource() const;
    Tween FadeBGM(float volume, float seconds);
    void OnAudioDeviceChanged();

    Sound* m_curBGM = nullptr;
    std::map<std::string, Sound, std::less<>> m_soundData;
    std::vector<AudioSource*> m_audioSoure;
    std::vector<AudioSource*> m_useAudioSoure;  ///< Started and not yet seen finished, oldest first.
    float m_bgmTime = 0;

    Sequence m_bgmChange;          ///< The one fade that is under way.
    Sound* m_wantedBGM = nullptr;  ///< The track that is playing or, after that fade, will be.
};

}  // namespace game
