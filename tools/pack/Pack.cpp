/*
 * Runs a whole packing pass and, separately, exports packed atlas pages as pictures. The art and
 * data packers share one output folder and one problem list; the templates are checked last,
 * against the finished resources, and only if nothing has gone wrong by then.
 */
#include "tools/pack/Pack.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "tools/pack/ArtPacker.h"
#include "tools/pack/DataPacker.h"
#include "tools/pack/OutputFolder.h"
#include "tools/pack/Problems.h"
#include "tools/pack/TemplateCheck.h"

namespace game {
namespace {

using engine::Bitmap;

void SavePng(Bitmap image, const std::filesystem::path& file) {
    // PNG is not premultiplied.
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += Bitmap::kChannels) {
        const int alpha = pixel[3];
        // A premultiplied 64 at alpha 128 becomes 64 * 255 / 128 = 127; a clear pixel is left
        // alone, as its alpha of 0 cannot be divided by.
        for (int channel = 0; alpha > 0 && channel < 3; ++channel) pixel[channel] = pixel[channel] * 255 / alpha;
    }
    if (!stbi_write_png(file.c_str(), image.width, image.height, Bitmap::kChannels, image.pixels.data(), 0)) {
        throw std::runtime_error(file.string() + ": the file cannot be written");
    }
}

}  // namespace

PackReport Pack(const PackFolders& folders) {
    Problems problems;
    OutputFolder output(folders.resources);
    ArtPacker(folders.assets / "Art", folders.cache, output, problems).Pack();
    DataPacker(folders.assets, output, problems).Pack();
    // Both packers must be done by now, because `Finish` removes each earlier file that neither of
    // them asked for.
    const int written = output.Finish();
    if (problems.Lines().empty()) CheckTemplates(folders.assets, folders.resources, problems);
    return {problems.Lines(), written};
}

void ExportAtlasPages(const std::filesystem::path& resources, const std::filesystem::path& folder) {
    const engine::Resources packed(resources);
    std::filesystem::create_directories(folder);
    for (std::size_t atlas = 0; atlas < engine::kAtlasNames.size(); ++atlas) {
        int number = 0;
        for (const engine::Texture& page : packed.Pages(static_cast<engine::Atlas>(atlas))) {
            SavePng(page.LoadPixels(), folder / fmt::format("{}-{}.png", engine::kAtlasNames[atlas], number++));
        }
    }
}

}  // namespace game
