/*
 * Reads a clip's compressed bytes on demand and decides by their size whether to keep them.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggStream.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

/// Sound effects are smaller than this; music is larger.
constexpr std::size_t kKeptBytes = std::size_t{128} * 1024;

}  // namespace

float AudioClip::Length() const {
    // For a long clip that nothing plays, this reads the file once and lets it go again.
    if (!m_length) m_length = static_cast<float>(OggStream(Bytes()).Seconds());
    return *m_length;
}

std::shared_ptr<const std::string> AudioClip::Bytes() const {
    if (m_bytes) return m_bytes;
    if (std::shared_ptr<const std::string> playing = m_playing.lock()) return playing;

    // A file that cannot be read becomes an empty string, which counts as short and is kept, so it
    // is not tried again.
    auto bytes = std::make_shared<const std::string>(m_resources.TryRead("Audio/" + m_name + ".ogg").value_or(""));
    if (bytes->size() < kKeptBytes) {
        m_bytes = bytes;
    } else {
        m_playing = bytes;
    }
    return bytes;
}

}  // namespace engine
