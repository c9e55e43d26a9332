#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Resources;

/// A sound or a piece of music: the resource "Audio/<name>.ogg". It is read when first needed and stays compressed.
/// Clips belong to `Audio`.
class AudioClip {
public:
    AudioClip(const Resources& resources, std::string name) : m_resources(resources), m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    /// In seconds; 0 when the file is damaged.
    float Length() const;

    /// The file's bytes, which a voice may keep for as long as it plays.
    const std::shared_ptr<const std::string>& Bytes() const;

private:
    const Resources& m_resources;
    std::string m_name;
    mutable std::shared_ptr<const std::string> m_bytes;
    mutable std::optional<float> m_length;
};

}  // namespace engine
