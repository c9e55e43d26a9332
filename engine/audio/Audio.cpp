/*
 * Indexes the engine's Ogg clips by file name and passes volume and reset orders to the device, if
 * there is one.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/base/ClassWide.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace engine {

Audio& Audio::Current() {
    static PerEngine<std::unique_ptr<Audio>> audio;
    // Made at first use, from the resources of the engine that is current then.
    if (!*audio) *audio = std::make_unique<Audio>(Engine::Current().resources());
    return **audio;
}

Audio::Audio(const Resources& resources) {
    for (const std::string& path : resources.List("Audio")) {
        const std::filesystem::path file = path;
        // No sound is read yet. The map does not change after this constructor, so pointers from
        // `Find` and `Clips` hold as long as this object.
        if (file.extension() == ".ogg") m_clips.try_emplace(file.stem(), resources, file.stem());
    }
}

const AudioClip* Audio::Find(std::string_view name) const {
    const auto entry = m_clips.find(name);
    return entry == m_clips.end() ? nullptr : &entry->second;
}

std::vector<const AudioClip*> Audio::Clips() const {
    std::vector<const AudioClip*> clips;
    for (const auto& [name, clip] : m_clips) clips.push_back(&clip);
    return clips;
}

void Audio::SetVolume(float volume) {
    // Kept even without a device, so `Volume` reads back the same.
    m_volume = Clamp01(volume);
    if (AudioDevice* device = Engine::Current().audio()) device->SetVolume(m_volume);
}

void Audio::Reset(int bufferSamples) {
    if (AudioDevice* device = Engine::Current().audio()) device->Reset(bufferSamples);
}

}  // namespace engine
