/*
 * Draws a sprite, or a plain rectangle, into the area that `Area` derives from the node and `fit`.
 * `Draw` cuts both axes into three parts, shortens the horizontal one to the filled share and
 * emits a quad for each patch that is left.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/resources/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/templates/Props.h"

namespace engine {
namespace {

/// Where one axis is cut into rim, middle and rim: in the node, and as fractions of the sprite.
struct Cuts {
    std::array<float, 4> place, picture;
};

Cuts CutAxis(float low, float high, float lowRim, float highRim, float spriteSize) {
    const float rims = lowRim + highRim;
    // Rims too large for the node shrink together: rims of 20 and 20 in a length of 30 become 15
    // and 15, and the middle vanishes.
    const float squeeze = rims > high - low ? (high - low) / rims : 1;
    return {{low, low + lowRim * squeeze, high - highRim * squeeze, high},
            {0, lowRim / spriteSize, 1 - highRim / spriteSize, 1}};
}

// Works from the right, as each cut reads its left neighbour untouched. Places 0, 20, 80, 100 with
// a limit of 50 become 0, 20, 50, 50, and the middle keeps half its picture.
void Truncate(Cuts& cuts, float limit) {
    for (std::size_t i = 3; i > 0 && cuts.place[i] > limit; --i) {
        const float span = cuts.place[i] - cuts.place[i - 1];
        const float kept = span > 0 ? Clamp01((limit - cuts.place[i - 1]) / span) : 0;
        cuts.picture[i] = Lerp(cuts.picture[i - 1], cuts.picture[i], kept);
        cuts.place[i] = limit;
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) node().size = sprite->size;
}

Rect Image::Area() const {
    const Rect bounds = node().Bounds();
    if (fit == Fit::Stretch || !sprite) return bounds;
    // A 50 × 50 sprite in 200 × 100 has ratios 4 and 2: Contain draws it at 100 × 100, Cover at
    // 200 × 200, beyond the node's bounds.
    const Vec2 ratio = bounds.Size() / sprite->size;
    const float zoom = fit == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect::Around(bounds.Centre(), sprite->size * zoom);
}

void Image::Draw(const DrawContext& context) {
    const Rect area = Area();
    if (area.Size().x <= 0 || area.Size().y <= 0) return;
    const Paint paint = PaintFor(context);
    const float filledTo = fillAmount >= 1 ? area.max.x : Lerp(area.min.x, area.max.x, Clamp01(fillAmount));
    if (!sprite) {
        if (solid) context.list.AddQuad(nullptr, context.placement, {area.min, {filledTo, area.max.y}}, {}, paint);
        return;
    }

    // Without rims the outer patches are empty and skipped below, which leaves a single quad.
    const Insets rim = fit == Fit::Stretch ? sprite->slice : Insets{};
    Cuts x = CutAxis(area.min.x, area.max.x, rim.left, rim.right, sprite->size.x);
    const Cuts y = CutAxis(area.min.y, area.max.y, rim.bottom, rim.top, sprite->size.y);
    Truncate(x, filledTo);

    const auto uvAt = [&](std::size_t i, std::size_t j) {
        return sprite->uv.min + Vec2(x.picture[i], y.picture[j]) * sprite->uv.Size();
    };
    for (std::size_t j = 0; j < 3; ++j) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Rect patch{{x.place[i], y.place[j]}, {x.place[i + 1], y.place[j + 1]}};
            if (patch.Size().x <= 0 || patch.Size().y <= 0) continue;
            context.list.AddQuad(sprite->texture, context.placement, patch, {uvAt(i, j), uvAt(i + 1, j + 1)}, paint);
        }
    }
}

void Image::Configure(const Props& props) {
    SpriteGraphic::Configure(props);
    props.ReadEnum("fit", fit, {"Stretch", "Contain", "Cover"});
    props.Read("fill", fillAmount);
    props.Read("solid", solid);
    // A zero size with differing anchors is left as it is.
    if (node().size == Vec2(0) && node().anchors.min == node().anchors.max) SetNativeSize();
}

}  // namespace engine
