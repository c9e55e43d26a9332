/*
 * Keeps a picture on disk as its two sides followed by one compressed frame. `Save` compresses
 * into a buffer sized for the worst case and trims it before `ReplaceFile` writes it. `Load`
 * checks the sides before it allocates, then accepts the frame only if it fills the pixels
 * exactly.
 */
#include "engine/resources/Bitmap.h"

#include <fmt/format.h>
#include <zstd.h>

#include <cstring>
#include <stdexcept>

#include "engine/resources/Files.h"

namespace engine {
namespace {

constexpr int kCompressionLevel = 3;

/// A file is this, then the pixels as one Zstandard frame.
struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

bool IsSide(int pixels) {
    return pixels > 0 && pixels <= Bitmap::kMaxSide;
}

}  // namespace

Bitmap Bitmap::Transparent(int width, int height) {
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    const std::string bytes = ReadFile(file);
    Header header;
    // A file with nothing after the header leaves both sides at zero, which `IsSide` refuses, so
    // it ends in the same error as a damaged one.
    if (bytes.size() > sizeof header) std::memcpy(&header, bytes.data(), sizeof header);
    if (IsSide(header.width) && IsSide(header.height)) {
        Bitmap image = Transparent(header.width, header.height);
        const std::string_view frame = std::string_view(bytes).substr(sizeof header);
        const auto size = ZSTD_decompress(image.pixels.data(), image.pixels.size(), frame.data(), frame.size());
        // Zstandard reports errors as values near the top of `size_t`, far above the 64 MiB of a
        // 4096 by 4096 picture, so this comparison catches them too.
        if (size == image.pixels.size()) return image;
    }
    throw std::runtime_error(fmt::format("{}: the picture is damaged", file.string()));
}

void Bitmap::Save(const std::filesystem::path& file) const {
    const Header header{width, height};
    const std::size_t room = ZSTD_compressBound(pixels.size());
    std::string bytes(sizeof header + room, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const auto size = ZSTD_compress(&bytes[sizeof header], room, pixels.data(), pixels.size(), kCompressionLevel);
    if (ZSTD_isError(size)) throw std::runtime_error(fmt::format("{}: {}", file.string(), ZSTD_getErrorName(size)));
    bytes.resize(sizeof header + size);
    ReplaceFile(file, bytes);
}

}  // namespace engine
