#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Resources;

/// A sound or a piece of music: the resource "Audio/<name>.ogg", kept compressed. A short sound is read when first
/// needed and kept; a long one, such as music, is read whenever it starts and let go once nothing plays it, so that
/// memory does not grow with everything that has been heard. Clips belong to `Audio`.
class AudioClip {
public:
    AudioClip(const Resources& resources, std::string name) : m_resources(resources), m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    /// In seconds; 0 when the file is damaged.
    float Length() const;

    /// The file's bytes, which a voice may keep for as long as it plays.
    std::shared_ptr<const std::string> Bytes() const;

private:
    const Resources& m_resources;
    std::string m_name;
    mutable std::shared_ptr<const std::string> m_bytes;  ///< A short clip's, once read.
    mutable std::weak_ptr<const std::string> m_playing;  ///< A long clip's, while something plays it.
    mutable std::optional<float> m_length;
};

}  // namespace engine
