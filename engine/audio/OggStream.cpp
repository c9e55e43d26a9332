/*
 * Decodes Vorbis sound from a string in memory through callbacks that let libvorbisfile read, seek
 * and tell as in a file. The callbacks keep the library's place in the compressed bytes in
 * m_offset, while Seek and Read count decoded frames. After a failed opening m_file is null, and
 * every public method gives zero or does nothing.
 */
#include "engine/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {

OggStream::OggStream(std::shared_ptr<const std::string> bytes)
    : m_bytes(std::move(bytes)), m_file(std::make_unique<OggVorbis_File>()) {
    // The library keeps this pointer for its callbacks, so the object must stay at one address.
    // With no close callback, the bytes are left to m_bytes.
    if (ov_open_callbacks(this, m_file.get(), nullptr, 0, {ReadBytes, SeekBytes, nullptr, TellBytes}) == 0) {
        m_sampleRate = static_cast<int>(ov_info(m_file.get(), -1)->rate);
    } else {
        m_file.reset();
    }
}

OggStream::~OggStream() {
    if (m_file) ov_clear(m_file.get());
}

double OggStream::Seconds() const {
    return m_file ? ov_time_total(m_file.get(), -1) : 0;
}

void OggStream::Seek(double seconds) {
    if (!m_file) return;
    const auto frame = static_cast<ogg_int64_t>(seconds * m_sampleRate);
    ov_pcm_seek(m_file.get(), std::clamp<ogg_int64_t>(frame, 0, ov_pcm_total(m_file.get(), -1)));
}

// One call may give fewer frames than asked for long before the end, so a caller has to go on
// until it gets 0.
std::size_t OggStream::Read(std::span<Vec2> frames) {
    if (!m_file) return 0;
    float** channels = nullptr;
    const long count = ov_read_float(m_file.get(), &channels, static_cast<int>(frames.size()), nullptr);
    if (count <= 0) return 0;
    const float* const left = channels[0];
    const float* const right = channels[ov_info(m_file.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) frames[i] = {left[i], right[i]};
    return static_cast<std::size_t>(count);
}

std::size_t OggStream::ReadBytes(void* buffer, std::size_t size, std::size_t count, void* self) {
    auto& stream = *static_cast<OggStream*>(self);
    const std::size_t copied = stream.m_bytes->copy(static_cast<char*>(buffer), size * count, stream.m_offset);
    stream.m_offset += copied;
    return copied / size;
}

int OggStream::SeekBytes(void* self, std::int64_t offset, int whence) {
    auto& stream = *static_cast<OggStream*>(self);
    if (whence == SEEK_CUR) offset += TellBytes(self);
    if (whence == SEEK_END) offset += std::ssize(*stream.m_bytes);
    // The end itself is a valid place, but copy in ReadBytes would throw for an offset beyond it.
    if (offset < 0 || offset > std::ssize(*stream.m_bytes)) return -1;
    stream.m_offset = static_cast<std::size_t>(offset);
    return 0;
}

long OggStream::TellBytes(void* self) {
    return static_cast<long>(static_cast<OggStream*>(self)->m_offset);
}

}  // namespace engine
