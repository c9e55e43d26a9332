#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where and how a graphic is to be drawn.
struct DrawContext {
    DrawList& list;
    Affine placement;  ///< From the node's own space to the world.
    Color tint;        ///< The product of the tints of the node and its ancestors.
    float flat = 0;    ///< 1 inside a silhouette, whose colour is `tint`.
};

/// Base of every component that draws. The world is drawn by ascending `order` and, within one order, from far to
/// near; the interface is drawn in the order of its tree.
///
/// Template keys: `color`, `additive`, `order`.
class Graphic : public Component {
public:
    Graphic() : Component(Role::Graphic) {}

    Color color;
    bool additive = false;
    int order = 0;

    virtual void Draw(const DrawContext& context) = 0;
    /// Masks come first within their order.
    virtual bool IsMask() const { return false; }

protected:
    void Configure(const Props& props) override;
    Paint PaintFor(const DrawContext& context) const { return PaintFor(context, color); }
    Paint PaintFor(const DrawContext& context, Color own) const;
};

/// A graphic that shows one sprite. Template key: `sprite`.
class SpriteGraphic : public Graphic {
public:
    const Sprite* sprite = nullptr;

    /// Fails with the name when there is no such sprite.
    void SetSprite(std::string_view name);

protected:
    void Configure(const Props& props) override;
};

}  // namespace engine
