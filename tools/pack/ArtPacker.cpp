/*
 * Takes the atlases one after another, reading their SVG files into drawings, rasterising those
 * through the cache, placing the pictures on pages and writing the page images with a JSON list.
 * Reading is sequential, while rasterising and composing run on several threads. Work on a source
 * or page runs inside Problems::Check, so that a failure costs only that item. Pictures point into
 * the vector of drawings, which must therefore stay alive and unmoved until the atlas is written.
 */
#include "tools/pack/ArtPacker.h"

#include <fmt/format.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "engine/resources/Resources.h"
#include "tools/pack/OutputFolder.h"
#include "tools/pack/Problems.h"
#include "tools/pack/Sources.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// `work` must not throw.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Workers draw indices from this shared counter, so each index is handled once, whatever the
    // pace of the threads. It is declared before the workers because their destructors join them,
    // and they use the counter until then.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown; one worker is then still
    // started.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

// Repeating wraps a whole texture, which cannot work for a sprite that shares its page with
// others.
void CheckFitsSharedPage(const Drawing& drawing) {
    if (drawing.repeats) throw std::runtime_error("only a backdrop can <?repeat?>");
    if (std::max(drawing.pixels.x, drawing.pixels.y) > AtlasPage::kMaxPictureSide) {
        throw std::runtime_error(fmt::format("a side has over {} pixels; make it a backdrop, or lower its <?scale?>",
                                             AtlasPage::kMaxPictureSide));
    }
}

}  // namespace

ArtPacker::ArtPacker(fs::path artFolder, fs::path cacheFolder, OutputFolder& output, Problems& problems)
    : m_folder(std::move(artFolder)),
      m_reader(m_folder),
      m_cache(std::move(cacheFolder)),
      m_output(output),
      m_problems(problems) {}

void ArtPacker::Pack() {
    const fs::path variants = m_folder / "variants.json";
    if (fs::exists(variants)) m_problems.Check(variants, [&] { m_reader.LoadVariantSets(variants); });
    for (std::size_t i = 0; i < engine::kAtlasNames.size(); ++i) {
        // The position of a name in kAtlasNames is also its value in the Atlas enum, so the two
        // must keep the same order.
        PackAtlas(engine::kAtlasNames[i], static_cast<engine::Atlas>(i) != engine::Atlas::Backdrops);
    }
}

void ArtPacker::PackAtlas(std::string_view name, bool sharedPages) {
    const std::vector<Drawing> drawings = ReadDrawings(name, sharedPages);
    const std::vector<Picture> pictures = Rasterise(drawings);
    std::vector<AtlasPage> pages;
    if (sharedPages) {
        pages = AtlasPage::Share(pictures);
    } else {
        std::ranges::transform(pictures, std::back_inserter(pages), AtlasPage::Alone);
    }
    WriteAtlas(name, pages);
}

std::vector<Drawing> ArtPacker::ReadDrawings(std::string_view atlas, bool sharedPages) {
    std::vector<Drawing> drawings;
    for (const fs::path& file : FindSources(m_folder / atlas, ".svg")) {
        m_problems.Check(file, [&] {
            for (Drawing& drawing : m_reader.Read(file)) {
                // The size is checked before the name is claimed, so a drawing that is turned down
                // does not block its name for another.
                if (sharedPages) CheckFitsSharedPage(drawing);
                ClaimName(drawing);
                drawings.push_back(std::move(drawing));
            }
        });
    }
    return drawings;
}

void ArtPacker::ClaimName(const Drawing& drawing) {
    // emplace leaves an existing entry alone, so the first source keeps the name. The map is not
    // cleared between atlases, which makes sprite names unique across all of them.
    const auto [holder, isNew] = m_sourceOfName.emplace(drawing.name, drawing.source);
    if (!isNew) {
        throw std::runtime_error(
            fmt::format("the sprite \"{}\" also comes from {}", drawing.name, holder->second.string()));
    }
}

std::vector<Picture> ArtPacker::Rasterise(const std::vector<Drawing>& drawings) {
    // One slot per drawing lets the threads write without a lock and keeps the order independent
    // of their timing.
    std::vector<Picture> pictures(drawings.size());
    ForEachInParallel(drawings.size(), [&](std::size_t i) {
        m_problems.Check(drawings[i].source, [&] { pictures[i] = {&drawings[i], m_cache.Prepare(drawings[i])}; });
    });
    // A slot whose drawing failed was never assigned, and its null pointer marks it for removal.
    std::erase_if(pictures, [](const Picture& picture) { return !picture.drawing; });
    return pictures;
}

void ArtPacker::WriteAtlas(std::string_view name, const std::vector<AtlasPage>& pages) {
    std::vector<nlohmann::json> list(pages.size());
    ForEachInParallel(pages.size(), [&](std::size_t i) {
        const std::string path = fmt::format("Art/{}-{}.image", name, i);
        m_problems.Check(path, [&] {
            list[i] = pages[i].Describe(path);
            // Composing is passed as a callback beside the fingerprint of its inputs, so that an
            // unchanged page need not be drawn again.
            m_output.Make(path, pages[i].Inputs(), [&](const fs::path& file) { pages[i].Compose(m_cache).Save(file); });
        });
    });
    // An atlas without pages still gets its file, holding an empty list.
    m_output.Write(fmt::format("Art/{}.json", name), nlohmann::json(list).dump());
}

}  // namespace game
