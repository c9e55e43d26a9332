#pragma once

#include "engine/render/Graphic.h"

namespace engine {

/// A sprite that fills its node's rectangle, nine-sliced when the sprite has a rim. A node to which the template
/// gives no size takes the sprite's.
///
/// Template keys: `fit` ("Stretch", "Contain", "Cover"), `fill`, `solid`.
class Image final : public SpriteGraphic {
public:
    enum class Fit { Stretch, Contain, Cover };

    Fit fit = Fit::Stretch;
    float fillAmount = 1;  ///< The part that is shown, from the left.
    bool solid = false;    ///< Without a sprite, a plain rectangle of `color` instead of nothing.

    void SetNativeSize();
    void Draw(const DrawContext& context) override;

protected:
    void Configure(const Props& props) override;

private:
    Rect Area() const;
};

}  // namespace engine
