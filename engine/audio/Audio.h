#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"

namespace engine {

/// The running game's clips, and news of what is heard.
class Audio {
public:
    /// That of the current engine.
    static Audio& Current();

    explicit Audio(const Resources& resources);

    /// Null when there is no such clip.
    const AudioClip* Find(std::string_view name) const;

    /// All of them, sorted by name.
    std::vector<const AudioClip*> Clips() const;

    /// Of everything that is heard, from 0 to 1.
    float Volume() const { return m_volume; }
    void SetVolume(float volume);

    /// Has the device, if there is one, open its output afresh. Whatever was playing goes on.
    void Reset(int bufferSamples);

    /// An output was plugged in or pulled out.
    Event<> deviceChanged;

    /// A source has started a clip, with or without a device.
    Event<const AudioClip&> clipStarted;

private:
    std::map<std::string, AudioClip, std::less<>> m_clips;
    float m_volume = 1;
};

}  // namespace engine
