#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "engine/resources/Bitmap.h"
#include "tools/pack/Drawing.h"
#include "tools/pack/Fingerprint.h"

namespace game {

class PictureCache;

/// A drawing whose picture is ready in the cache.
struct Picture {
    const Drawing* drawing = nullptr;
    std::string key;
};

/// One texture of an atlas, and where its pictures lie on it.
class AtlasPage {
public:
    static constexpr int kSide = 2048;

    /// A picture's edge pixels are continued this far outwards, and its cell lies on a grid of this size. Neither
    /// filtering nor the first two mipmap levels then blend it with a neighbour or fade its edge.
    static constexpr int kPadding = 4;

    static constexpr int kMaxPictureSide = kSide - 2 * kPadding;

    /// Fills as many pages as it takes. No picture may exceed `kMaxPictureSide`.
    static std::vector<AtlasPage> Share(std::span<const Picture> pictures);

    /// A page that is exactly this picture.
    static AtlasPage Alone(const Picture& picture);

    /// Of everything that decides the page's pixels.
    Fingerprint Inputs() const;

    engine::Bitmap Compose(const PictureCache& cache) const;

    /// The page's entry in the list that `engine::Resources` reads.
    nlohmann::json Describe(const std::string& file) const;

private:
    struct Placement {
        Picture picture;
        glm::ivec2 corner;  ///< The top left of the picture itself.
    };

    glm::ivec2 m_size{0};
    bool m_shared = true;
    std::vector<Placement> m_placements;
};

}  // namespace game
