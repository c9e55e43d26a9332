/*
 * Plays effects and music through a set of audio sources made at creation, taking an idle one for
 * each play. A `Sound` remembers the source it last started on, but another sound may have taken
 * that source since, so its clip is compared before it is used. A change of music runs as a
 * sequence: `m_wantedBGM` is the track asked for last, `m_curBGM` the one actually started.
 * `LateUpdate` retires sources that have ended and notes the music's position, from which it
 * resumes after a change of audio device.
 */
#include "core/sound/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "core/util/Debug.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"

namespace game {
namespace {

constexpr float kCrossFadeTime = 0.5f;
constexpr float kCrossFadeGap = 0.01f;
constexpr int kBufferSamples = 512;

}  // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::PlayEffect(std::string_view clip, bool loop, float time, float volume, float pitch) {
    if (!isEffect) return;
    // Zero or less asks for the default volume, not for silence.
    if (volume <= 0) volume = m_EffectVolume;
    AudioSource* source = SoundPlay(Find(clip, "PlayEffect"), loop, volume, pitch);
    // A fade needs `time` to fall inside the clip: for a clip of 3 seconds and a `time` of 2, it
    // starts at 2 and lasts 1 second.
    if (!source || time <= 0 || time >= source->Clip()->Length()) return;

    const auto start = [source, volume] { return source->Volume() * volume; };
    const auto set = [source](float value) { source->SetVolume(value); };
    tween::To(*source, start, set, 0, source->Clip()->Length() - time).SetDelay(time).OnComplete([source, loop] {
        // A looping clip would otherwise go on unheard and keep its source busy.
        if (loop) source->Stop();
    });
}

void SoundManager::StopEffect(std::string_view clipName) {
    SoundStop(Find(clipName, "StopEffect"));
}

void SoundManager::PlayBGM(std::string_view clip, bool loop, bool useFade, float volume) {
    // Compares with the track asked for, not the one heard, so repeating a request during a
    // cross-fade does not start the fade again.
    if (!isBGM || (m_wantedBGM && m_wantedBGM->m_clip->Name() == clip)) return;
    Sound* const track = Find(clip, "PlayBGM");
    if (volume <= 0) volume = m_BGMVolume;
    // A pending change must end first, or its callbacks could still start a track that is no
    // longer wanted.
    m_bgmChange.Kill();
    m_wantedBGM = track;

    if (!useFade) {
        DropBGM();
        return StartBGM(track, loop, volume);
    }
    // Over playing music, the old track fades until 0.5 s and is dropped, the new one starts
    // silent at 0.51 s and rises from 0.52 s to 1.02 s. With nothing playing, the new one starts
    // at 0.01 s.
    const float delay = m_curBGM && isBGMPlaying ? kCrossFadeTime : 0;
    m_bgmChange = Sequence(node());
    if (delay > 0) m_bgmChange.Insert(0, FadeBGM(0, delay));
    m_bgmChange.InsertCallback(delay, [this] { DropBGM(); });
    // An unknown clip still ends the current music; nothing follows it.
    if (!track) return;
    m_bgmChange.InsertCallback(delay + kCrossFadeGap, [this, track, loop] { StartBGM(track, loop, 0); });
    m_bgmChange.Insert(delay + 2 * kCrossFadeGap, FadeBGM(volume, kCrossFadeTime));
}

void SoundManager::StopBGM(bool useFade, float fadetime) {
    // Cleared before the fade ends, so a `PlayBGM` that comes meanwhile does not wait for a
    // fade-out of its own. Clearing `m_wantedBGM` lets the same track be asked for again.
    isBGMPlaying = false;
    m_bgmChange.Kill();
    m_wantedBGM = nullptr;
    if (!useFade || !m_curBGM) return DropBGM();
    m_bgmChange = Sequence(node()).Append(FadeBGM(0, fadetime)).AppendCallback([this] { DropBGM(); });
}

AudioSource* SoundManager::SoundPlay(Sound* sound, bool loop, float volume, float pitch) {
    // The same sound asked for twice at one time plays once; the second call gets null.
    if (!sound || !sound->m_clip || sound->m_playStartTime == Time::Now()) return nullptr;
    sound->m_playStartTime = Time::Now();
    sound->m_playAudio = nullptr;

    const auto idle = std::ranges::find_if_not(m_audioSoure, &AudioSource::IsPlaying);
    const bool allBusy = idle == m_audioSoure.end();
    // With every source busy, a one-shot sound is dropped, while a looping one gets an additional
    // source.
    if (allBusy && !loop) return nullptr;
    AudioSource& source = allBusy ? AddSource("MaxSoundOver") : **idle;

    // Whatever the source last played has no more say over it.
    tween::Kill(source);
    // A source that has just ended stays listed until `LateUpdate`; without this it would be
    // listed twice.
    std::erase(m_useAudioSoure, &source);
    source.node().SetActive(true);
    source.SetClip(sound->m_clip);
    source.SetLoop(loop);
    source.SetVolume(volume);
    source.SetPitch(allBusy ? 1 : pitch);
    source.SetPosition(0);
    source.Play();

    // Comes before the new source is listed, so that only the earlier plays of this clip are
    // turned down.
    Attenuate(sound->m_clip, volume);
    m_useAudioSoure.push_back(&source);
    return sound->m_playAudio = &source;
}

void SoundManager::SoundStop(Sound* sound) {
    if (!sound) return;
    // A sound that has ended may have lost its source to another.
    AudioSource* source = std::exchange(sound->m_playAudio, nullptr);
    if (source && source->Clip() == sound->m_clip) source->SetClip(nullptr);
}

void SoundManager::OnCreate() {
    for (int i = 0; i < m_maxSound; ++i) AddSource(fmt::format("AuidoSource{}", i));
    for (const AudioClip* clip : Audio::Current().Clips()) m_soundData.emplace(clip->Name(), Sound{clip});
}

void SoundManager::OnFirstFrame() {
    // Without a loaded record both switches keep the values they had.
    if (const GameManager* game = GameManager::Instance(); game && game->m_GameData) {
        isBGM = game->m_GameData->gameOption.Bg_Snd;
        isEffect = game->m_GameData->gameOption.Effect_Snd;
    }
    Audio::Current().deviceChanged.Subscribe(this, [this] { OnAudioDeviceChanged(); });
}

void SoundManager::LateUpdate() {
    std::erase_if(m_useAudioSoure, [](AudioSource* source) {
        if (source->IsPlaying()) return false;
        source->node().SetActive(false);
        return true;
    });
    // Noted only while the music plays, so the last position outlasts an interruption.
    if (const AudioSource* music = MusicSource(); isBGM && music && music->IsPlaying()) m_bgmTime = music->Position();
}

Sound* SoundManager::Find(std::string_view clip, std::string_view operation) {
    if (const auto found = m_soundData.find(clip); found != m_soundData.end()) return &found->second;
    Debug::LogError(fmt::format("{} not clip{}", operation, clip));
    return nullptr;
}

AudioSource& SoundManager::AddSource(std::string name) {
    Node& holder = node().AddChild(std::move(name));
    // Stays inactive until `SoundPlay` picks it.
    holder.SetActive(false);
    return *m_audioSoure.emplace_back(&holder.Add<AudioSource>());
}

void SoundManager::Attenuate(const AudioClip* clip, float volume) {
    // Goes from the newest play to the oldest, each one step quieter: at volume 1, an
    // `m_attenuate` of 0.5 would give 0.5, then 0.25.
    for (auto source = m_useAudioSoure.rbegin(); source != m_useAudioSoure.rend(); ++source) {
        if ((*source)->Clip() == clip) (*source)->SetVolume(volume *= m_attenuate);
    }
}

void SoundManager::StartBGM(Sound* track, bool loop, float volume) {
    if (!track) return;
    SoundPlay(track, loop, volume, 1);
    m_curBGM = track;
    isBGMPlaying = true;
}

void SoundManager::DropBGM() {
    SoundStop(std::exchange(m_curBGM, nullptr));
    isBGMPlaying = false;
}

// Null when no music is set or its source now holds another clip, so that fades and resuming never
// touch another sound.
AudioSource* SoundManager::MusicSource() const {
    AudioSource* source = m_curBGM ? m_curBGM->m_playAudio : nullptr;
    return source && source->Clip() == m_curBGM->m_clip ? source : nullptr;
}

// Looks the source up at every step instead of capturing it: `PlayBGM` builds the fade-in before
// the new track has a source.
Tween SoundManager::FadeBGM(float volume, float seconds) {
    const auto get = [this] { return MusicSource() ? MusicSource()->Volume() : 0; };
    const auto set = [this](float value) {
        if (AudioSource* music = MusicSource()) music->SetVolume(value);
    };
    return tween::To(*this, get, set, volume, seconds);
}

void SoundManager::OnAudioDeviceChanged() {
    Audio::Current().Reset(kBufferSamples);
    AudioSource* music = MusicSource();
    // Music that still plays after the reset needs no restart, and music switched off must stay
    // silent.
    if (!isBGM || !music || music->IsPlaying()) return;
    music->SetPosition(m_bgmTime);
    music->Play();
}

}  // namespace game
