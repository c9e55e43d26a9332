/*
 * Renders what the current engine draws into a bitmap off screen, and shrinks several such bitmaps
 * into one grid.
 */
#include "tools/playtest/Photographer.h"

#include "engine/scene/Engine.h"

namespace game {

using engine::Bitmap;

Bitmap Photographer::Take() {
    engine::Engine& engine = engine::Engine::Current();
    engine.Draw(m_list);
    return m_offscreen.Render(m_list, engine.ScreenSize().x, engine.ScreenSize().y);
}

// Needs at least one picture, since the first sets the tile size for the whole sheet. Seven
// pictures in 6 columns take two rows, as (7 + 5) / 6 gives 2.
Bitmap Photographer::ContactSheet(std::span<const Bitmap> pictures, int columns, int shrink) {
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width / shrink, height = pictures.front().height / shrink;
    Bitmap sheet = Bitmap::Transparent(width * std::min(columns, count), height * ((count + columns - 1) / columns));
    for (int i = 0; i < count; ++i) {
        for (int place = 0; place < width * height * Bitmap::kChannels; ++place) {
            const int channel = place % Bitmap::kChannels, pixel = place / Bitmap::kChannels;
            const int x = pixel % width, y = pixel / width;
            int sum = 0;
            // Averages a square of source pixels for this channel; with `shrink` 2, parts 0 to 3
            // are the offsets (0,0), (1,0), (0,1) and (1,1).
            for (int part = 0; part < shrink * shrink; ++part) {
                sum += pictures[i].At(x * shrink + part % shrink, y * shrink + part / shrink)[channel];
            }
            sheet.At(i % columns * width + x, i / columns * height + y)[channel] =
                static_cast<std::uint8_t>(sum / (shrink * shrink));
        }
    }
    return sheet;
}

}  // namespace game
