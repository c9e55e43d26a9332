#include "engine/audio/AudioClip.h"

#include "engine/audio/OggStream.h"
#include "engine/resources/Resources.h"

namespace engine {

float AudioClip::Length() const {
    if (!m_length) m_length = static_cast<float>(OggStream(Bytes()).Seconds());
    return *m_length;
}

const std::shared_ptr<const std::string>& AudioClip::Bytes() const {
    if (!m_bytes) m_bytes = std::make_shared<std::string>(m_resources.TryRead("Audio/" + m_name + ".ogg").value_or(""));
    return m_bytes;
}

}  // namespace engine
