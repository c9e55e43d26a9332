#pragma once

#include <cstdint>
#include <map>
#include <utility>

namespace engine {

class DistanceField;
class Texture;

/// The graphics card's copies of pictures. Each is uploaded when first drawn, and dropped when it has long been unused
/// or when such copies take too much memory.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    /// To the active texture unit.
    void Bind(const Texture& texture);
    void Bind(const DistanceField& field);

    /// Uploads now and never drops.
    void Keep(const Texture& texture);

    void EndFrame();

    std::size_t Count() const { return m_copies.size(); }

private:
    enum class Kind { Texture, Field };
    using Key = std::pair<Kind, std::uint64_t>;

    struct Copy {
        unsigned name = 0;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        std::size_t patches = 0;  ///< How many of a field's patches it has.
        bool kept = false;
    };

    Copy* BindExisting(Key key);
    Copy& BindNew(Key key, std::size_t bytes);
    bool DropOne();

    std::map<Key, Copy> m_copies;
    std::uint64_t m_frame = 0;
};

}  // namespace engine
