/*
 * Lays pictures out on pages, composes the pixels of a page and describes it for the game. Share
 * and Alone decide only the placements; Inputs, Compose and Describe work from these later, and
 * pixels are loaded from the cache in Compose alone. Placements refer to drawings through
 * pointers, so the drawings must outlive the page.
 */
#include "tools/pack/AtlasPage.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tools/pack/PictureCache.h"

namespace game {
namespace {

using engine::Bitmap;

constexpr int kPadding = AtlasPage::kPadding;

/// The room that a picture takes with its padding.
glm::ivec2 CellSize(glm::ivec2 pixels) {
    // Rounds up to the grid and adds one step of padding on both sides: 10 pixels become 12, and
    // the cell 20.
    return ((pixels + kPadding - 1) / kPadding + 2) * kPadding;
}

void PasteExtruded(const Bitmap& picture, glm::ivec2 corner, Bitmap& page) {
    // Measured from the picture's corner, so the loops cover the whole cell. With a width of 10, x
    // runs from -4 to 15, and columns 10 to 15 repeat column 9.
    const glm::ivec2 end = CellSize({picture.width, picture.height}) - kPadding;
    for (int y = -kPadding; y < end.y; ++y) {
        for (int x = -kPadding; x < end.x; ++x) {
            const auto* nearest = picture.At(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
            std::copy_n(nearest, Bitmap::kChannels, page.At(corner.x + x, corner.y + y));
        }
    }
}

}  // namespace

std::vector<AtlasPage> AtlasPage::Share(std::span<const Picture> pictures) {
    std::vector<stbrp_rect> cells;
    for (const Picture& picture : pictures) {
        const glm::ivec2 size = CellSize(picture.drawing->pixels);
        // The id keeps the index into pictures, because positions in cells shift once the packed
        // ones are erased.
        cells.push_back({.id = static_cast<int>(cells.size()), .w = size.x, .h = size.y});
    }

    std::vector<AtlasPage> pages;
    std::vector<stbrp_node> workspace(kSide);
    // Each round must place at least one cell or the loop would not end. The limit on the side
    // ensures it: 2040 pixels make a cell of 2048, which just fits an empty page.
    while (!cells.empty()) {
        stbrp_context packer;
        stbrp_init_target(&packer, kSide, kSide, workspace.data(), kSide);
        stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()));

        AtlasPage& page = pages.emplace_back();
        for (const stbrp_rect& cell : cells) {
            if (!cell.was_packed) continue;
            page.m_placements.push_back({pictures[cell.id], glm::ivec2(cell.x, cell.y) + kPadding});
            // The page grows only as far as its cells reach, so a sparsely filled one stays
            // smaller than kSide.
            page.m_size = glm::max(page.m_size, {cell.x + cell.w, cell.y + cell.h});
        }
        std::erase_if(cells, [](const stbrp_rect& cell) { return cell.was_packed; });
    }
    return pages;
}

AtlasPage AtlasPage::Alone(const Picture& picture) {
    AtlasPage page;
    page.m_size = picture.drawing->pixels;
    page.m_shared = false;
    page.m_placements.push_back({picture, {0, 0}});
    return page;
}

Fingerprint AtlasPage::Inputs() const {
    Fingerprint inputs;
    for (const auto& [picture, corner] : m_placements) {
        inputs.Add(fmt::format("{} {} {}", picture.key, corner.x, corner.y));
    }
    return inputs;
}

Bitmap AtlasPage::Compose(const PictureCache& cache) const {
    // A lone picture is used without padding, since a border would show at the seams when the
    // texture repeats.
    if (!m_shared) return cache.Load(m_placements.front().picture.key);
    Bitmap page = Bitmap::Transparent(m_size.x, m_size.y);
    for (const auto& [picture, corner] : m_placements) PasteExtruded(cache.Load(picture.key), corner, page);
    return page;
}

nlohmann::json AtlasPage::Describe(const std::string& file) const {
    nlohmann::json sprites;
    for (const auto& [picture, corner] : m_placements) {
        const Drawing& drawing = *picture.drawing;
        const engine::Insets& rim = drawing.slice;
        sprites[drawing.name] = {{"pixels", {corner.x, corner.y, drawing.pixels.x, drawing.pixels.y}},
                                 {"size", {drawing.size.x, drawing.size.y}},
                                 {"slice", {rim.left, rim.top, rim.right, rim.bottom}}};
    }
    // The first placement can speak for the page: a page has at least one, and drawings that
    // repeat are kept off shared pages.
    return {{"file", file},
            {"width", m_size.x},
            {"height", m_size.y},
            {"repeats", m_placements.front().picture.drawing->repeats},
            {"sprites", std::move(sprites)}};
}

}  // namespace game
