#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

struct OggVorbis_File;

namespace engine {

/// Decodes an Ogg Vorbis file that is in memory, a little at a time. A damaged file is an empty one.
class OggStream {
public:
    explicit OggStream(std::shared_ptr<const std::string> bytes);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int SampleRate() const { return m_sampleRate; }
    double Seconds() const;
    void Seek(double seconds);

    /// Fills the front of `frames` with left and right samples and says how many; 0 at the end.
    std::size_t Read(std::span<Vec2> frames);

private:
    static std::size_t ReadBytes(void* buffer, std::size_t size, std::size_t count, void* self);
    static int SeekBytes(void* self, std::int64_t offset, int whence);
    static long TellBytes(void* self);

    std::shared_ptr<const std::string> m_bytes;
    std::size_t m_offset = 0;
    std::unique_ptr<OggVorbis_File> m_file;  ///< Null for a damaged file.
    int m_sampleRate = 0;
};

}  // namespace engine
