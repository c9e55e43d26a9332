#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Pixels in memory: red, green, blue and alpha, a byte each and premultiplied, the top row first.
struct Bitmap {
    static constexpr int kChannels = 4;
    static constexpr int kMaxSide = 4096;  ///< The largest texture that every phone takes.

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Transparent(int width, int height);

    /// Reads what `Save` wrote. Throws, naming the file, when it is missing or damaged.
    static Bitmap Load(const std::filesystem::path& file);

    /// Writes the game's own format, which unpacks many times faster than PNG.
    void Save(const std::filesystem::path& file) const;

    std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * kChannels; }
};

}  // namespace engine
